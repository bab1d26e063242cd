#include "game/GameTypes.h"

#include "game/bootstrap/Installers.h"
#include "game/bootstrap/LoadingScenePresenter.h"
#include "game/bootstrap/ReservedData.h"
#include "game/data/GameTables.h"
#include "game/data/UserData.h"
#include "game/debug/DebugAids.h"
#include "game/level/StoryTypes.h"
#include "game/screens/ChoiceScreens.h"
#include "game/screens/DressUpScreens.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/PlainScreens.h"
#include "game/screens/Popups.h"
#include "game/screens/WinScreen.h"
#include "game/states/BoyStates.h"
#include "game/states/LevelStates.h"
#include "game/states/OpeningStates.h"
#include "game/text/Typewriter.h"
#include "game/tool/ToolEditor.h"
#include "game/tool/ToolInstaller.h"
#include "game/tool/ToolScreen.h"

namespace Quillaro {

void RegisterGameTypes(TypeRegistry& types) {
    types.Add<UserData>();
    types.Add<ItemOffsetBlueprint, LevelBlueprint, LevelDiaryBlueprint, PreDressUpBlueprint, MakeUpBlueprint,
              MiscParamColorBlueprint>();
    types.Add<UserLocalData, BriskoTemplateRemoteConfigBlueprint>();
    types.Add<BriskoProjectContext, LoadingSceneInstaller, MainSceneInstaller, LoadingScenePresenter>();
    types.Add<FirstTimeOpenGameState, CutDollState, GameHomeState, FirstDressUpBoyState, DressUpBoyState,
              DressUpBoyStateDone, PreDressUpDollState, DressUpState, MakeUpState, GamePlayState, WinGameState,
              EndGameState>();
    types.Add<CameraController, TextTypingEffect>();
    types.Add<ChooseDiaryScreenView, ChooseBoyDollScreenView, CutDollScreenView, DressUpScreenView,
              DressUpBoyScreenView, PlayScreenView, NothingScreenView, WinScreenView, HomeScreenView>();
    types.Add<NoInternetPopupView, SettingPopupView, SettingButton>();
    types.Add<ToolInstaller, ToolLoadingSceneInstaller, ToolLoadingScreenPresenter, ToolScreenPresenter,
              ToolScreenView>();
    types.Add<ToolController, ToolPage, ToolPaper, ToolCharacters, ToolEditor>();
    types.Add<TestCode, TestSceneInstaller, CreativeController>();
    RegisterStoryTypes(types);
}

} // namespace Quillaro
