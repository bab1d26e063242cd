/*
 * Gathers the fixed names and numbers that the game's code shares, with one namespace for each
 * use. The names are plain C strings, so `==` between two of them compares addresses; compare them
 * as `std::string_view` when the text matters.
 */
#pragma once

namespace Quillaro {

/// Where interstitial ads may show.
namespace InterPlacement {
inline constexpr const char* Home = "HomeScreen";
inline constexpr const char* DressUp = "DressUp";
inline constexpr const char* MakeUp = "MakeUp";
inline constexpr const char* PlayScreen = "PlayScreen";
inline constexpr const char* Win = "Win";
inline constexpr const char* Setting = "Setting";
} // namespace InterPlacement

namespace RewardPlacement {
inline constexpr const char* X3Reward = "X3Reward";
inline constexpr const char* BuyItem = "BuyItem";
} // namespace RewardPlacement

namespace GameConfig {
inline constexpr int CoinReward = 100;
inline constexpr int CoinDressUp = 50;
/// Hints stop after this level.
inline constexpr int LastHintLevel = 2;
} // namespace GameConfig

namespace HandAnimation {
// The two idle names are the held poses, and the two below are the movements that lead into them.
inline constexpr const char* IdleNamTay = "idle_nam"; ///< Closed.
inline constexpr const char* IdleXoeTay = "idle_xoe"; ///< Open.
inline constexpr const char* NamTay = "nam_tay";      ///< Closing.
inline constexpr const char* XoeTay = "xoe_tay";      ///< Opening.
} // namespace HandAnimation

namespace SceneName {
inline constexpr const char* MainScene = "1.MainScene";
}

namespace ObjectTemplateName {
// Several constants differ from their text, as `DressUpBoyView` does from "DressUp_Boy_View".
// `MapDataSaved`, for one, is passed as an address when the diary loads its template, so a change
// to the text has to go with a change to the asset.
inline constexpr const char* DressUpDollView = "DressUpDollView";
inline constexpr const char* DressUpBoyView = "DressUp_Boy_View";
inline constexpr const char* CutDollView = "CutDollView";
inline constexpr const char* Book = "Book";
inline constexpr const char* MakeUp = "MakeUpView";
inline constexpr const char* MapDataSaved = "MapDataSaved";
inline constexpr const char* BaseMainCharacter = "Base_Main_Character";
inline constexpr const char* BaseBoyCharacter = "Base_Boy_Character";
inline constexpr const char* BoyCharacter = "Boy_Character";
inline constexpr const char* DiaryStory = "DiaryStory";
inline constexpr const char* GirlCharacter = "Base_Nuvra";
inline constexpr const char* BookMakeUp = "BookMakeUp";
} // namespace ObjectTemplateName

/// What `DoneAnAction` can carry.
namespace ActionName {
inline constexpr const char* SpawnMakeUpBook = "SpawnMakeUpBook";
inline constexpr const char* ResetAllLipstick = "ResetAllLipstick";
inline constexpr const char* ShowTutSwipePage = "ShowTutSwipePage";
inline constexpr const char* HideTutSwipePage = "HideTutSwipePage";
inline constexpr const char* SetStartLipstick = "SetStartLipstick";
} // namespace ActionName

namespace ScreenStaticValue {
// Spelled like the presenter class that the diary opens, but renaming the class does not change
// this text. It also differs from `InterPlacement::Home`, which is "HomeScreen".
inline constexpr const char* HomeScreen = "HomeScreenPresenter";
}

} // namespace Quillaro
