/*
 * Plays the game from choosing a doll to the home screen in simulated time, and checks where the
 * camera and the scene objects stand in each state. Tests move on by firing ChangeGameStateSignal
 * or by clicking through the screens, and then let time pass with RunFor or one of the wait calls
 * before they look. The run times are part of what is checked: several tests look just before and
 * just after a moment at which something has to happen. Objects are found by name among the
 * children of the scene root, so an empty result stands for an object that is gone.
 */
#include <gmock/gmock.h>

#include "game/screens/ChoiceScreens.h"
#include "game/screens/DressUpScreens.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/PlainScreens.h"
#include "game/screens/Popups.h"
#include "game/screens/WinScreen.h"
#include "game/states/BoyStates.h"
#include "game/states/LevelStates.h"
#include "game/states/OpeningStates.h"
#include "support/GameApp.h"
#include "template/feedback/NoticeBoard.h"

namespace Quillaro {
namespace {

using Testing::GameApp;

template <class State>
void Enter(GameApp& game) {
    game.Fire(ChangeGameStateSignal{typeid(State)});
}

// Takes the root's children as they are at the time of the call and drops the other names, so the
// result can show both that nothing is left and that an object exists just once.
std::vector<Ref<SceneObject>> Named(std::string_view name) {
    std::vector<Ref<SceneObject>> found = World::Current().ActiveScene().Root().ChildRefs();
    std::erase_if(found, [&](const Ref<SceneObject>& object) { return object->name != name; });
    return found;
}

// The depth is compared exactly while x, y and size get a tolerance, so a camera move that
// disturbs z fails even if the picture looks right.
void ExpectCamera(Vector2 position, float size) {
    const Vector3 actual = Camera::Main()->Object().Position();
    EXPECT_NEAR(actual.x, position.x, 0.001);
    EXPECT_NEAR(actual.y, position.y, 0.001);
    EXPECT_EQ(actual.z, -40);
    EXPECT_NEAR(Camera::Main()->orthographicSize, size, 0.001);
}

/// From dress-up to the moment at which the story starts.
void WalkIntoTheLevel(GameApp& game) {
    // The doll must already exist: the wait ends when GirlDollObj becomes empty, and without a
    // doll it would end at once, before the walk.
    Enter<MakeUpState>(game);
    game.RunFor(2.2);
    Enter<GamePlayState>(game);
    game.WaitFor("the walk", [&] { return !game.Get<GameData>().GirlDollObj; });
}

TEST(GameFlowTest, TheCameraAndTheObjectsFollowALevelFromTheChoiceToTheDiary) {
    GameApp game;
    const GameData& data = game.Get<GameData>();
    const auto& choice = game.WaitForScreen<ChooseDiaryScreenPresenter>();
    game.Click(choice.ListBtnDiary[1].btnDoll);
    Enter<CutDollState>(game);
    game.WaitFor("the doll", [&] { return static_cast<bool>(data.GirlDollObj); });
    // Kept apart from GameData so that the test can follow this one object: the reference turns
    // false when the doll is destroyed at the end of the walk.
    const Ref<SceneObject> doll = data.GirlDollObj;
    ExpectCamera({0, 0}, 9);

    game.WaitForState<PreDressUpDollState>();
    game.RunFor(1.1);
    ExpectCamera({0, 0}, 7);
    EXPECT_TRUE(Named("CutDollView").empty());

    game.WaitForScreen<DressUpScreenPresenter>();
    game.RunFor(1.1);
    ExpectCamera({0, -5}, 11.5);
    // Dress-up has to take over the doll that was cut out. A second doll of the same name would
    // fail here, too.
    EXPECT_THAT(Named("DressUpDollView"), testing::ElementsAre(doll));
    EXPECT_EQ(Named("Book").size(), 1u);

    Enter<MakeUpState>(game);
    game.RunFor(2.2);
    ExpectCamera({0, 1}, 5);
    EXPECT_EQ(doll->Position(), Vector3(0, -2, 0));
    EXPECT_EQ(doll->localScale, Vector3(1.5f));
    EXPECT_TRUE(Named("Book").empty());
    // The signal is fired twice on purpose, and still only one BookMakeUp may appear.
    game.Fire<CanStartGameSignal>();
    game.Fire<CanStartGameSignal>();
    game.RunFor(1.2);
    ASSERT_EQ(Named("BookMakeUp").size(), 1u);
    EXPECT_FLOAT_EQ(Named("BookMakeUp")[0]->Position().y, -0.3f);

    Owner listener;
    int storiesStarted = 0;
    game.Get<SignalBus>().Subscribe<StartTimeLineSignal>(listener, [&] { ++storiesStarted; });
    Enter<GamePlayState>(game);
    game.Fire<CanStartGameSignal>();
    // Brackets the end of the walk: at 3.2 seconds the doll is there and no story has started, at
    // 3.8 the doll is gone and the story has started exactly once. The extra CanStartGameSignal
    // must not bring the start forward.
    game.RunFor(3.2);
    EXPECT_TRUE(doll);
    EXPECT_EQ(storiesStarted, 0);
    game.RunFor(0.6);
    EXPECT_FALSE(doll);
    EXPECT_EQ(storiesStarted, 1);
    ExpectCamera({15, -10}, 11.5);
    EXPECT_TRUE(Named("BookMakeUp").empty());
    EXPECT_TRUE(Named("MakeUpView").empty());

    game.Fire<EndSceneSignal>();
    game.Click(game.WaitForScreen<WinScreenPresenter>().BtnNo);
    game.WaitForScreen<HomeScreenPresenter>();
    EXPECT_TRUE(game.IsIn<EndGameState>());
    EXPECT_FALSE(game.Get<LevelManager>().LevelObject);
    // Level 1 was won, so the record already points to level 2 while the home screen is showing.
    EXPECT_EQ(game.Get<LevelManager>().GetCurrentLevel(), 2);
    ExpectCamera({0, 0}, 11.5);

    game.StartLevel();
    EXPECT_TRUE(Named("DiaryStory").empty());
    EXPECT_EQ(Named("DressUpDollView").size(), 1u);
    ExpectCamera({0, -5}, 11.5);
}

TEST(GameFlowTest, AStateThatIsLeftWhileItLoadsLeavesNothingBehind) {
    GameApp game;
    game.WaitForScreen<ChooseDiaryScreenPresenter>();
    Enter<CutDollState>(game);
    // Follows with no time in between, so CutDollState is left at its very start. The two seconds
    // after it give a late load the chance to leave a doll behind.
    Enter<FirstDressUpBoyState>(game);
    game.RunFor(2);
    EXPECT_TRUE(Named("CutDollView").empty());
    EXPECT_TRUE(Named("DressUpDollView").empty());

    Enter<DressUpState>(game);
    game.RunFor(1.2);
    Enter<MakeUpState>(game);
    game.RunFor(0.5);
    Enter<GamePlayState>(game);
    game.RunFor(0.2);
    Enter<FirstDressUpBoyState>(game);
    // Long enough for work begun by the three states before, each left after 1.2 seconds or less,
    // to show up if it was not called off.
    game.RunFor(4);
    for (const char* name : {"Book", "MakeUpView", "DressUpDollView", "Level_1"})
        EXPECT_TRUE(Named(name).empty()) << name;
}

/// A story that cannot be made would hold the child before an empty stage: the window says why, and OK closes it.
TEST(GameFlowTest, AVisitThatFailsIsToldInTheWindowAndOkClosesTheGame) {
    GameApp game({.files = {{"Level_1.yaml", ""}}});
    game.StartLevel();
    Enter<MakeUpState>(game);
    game.RunFor(2.2);
    Enter<GamePlayState>(game);
    const auto board = [] { return World::Current().FindAll<Kandrel::NoticeBoard>().at(0); };
    game.WaitFor("the notice", [&] { return board()->IsShowing(); }, 10);
    EXPECT_THAT(board()->txtNotice->text,
                testing::HasSubstr("Level_1.yaml:1: expected names with values, not nothing"));
    EXPECT_THAT(game.log.TakeErrors(), testing::Contains(testing::HasSubstr("Level_1.yaml:1")));
    game.Click(board()->btnOk);
    game.RunFor(0.1);
    EXPECT_TRUE(App::Current().HasQuit());
}

TEST(GameFlowTest, TheBoyIsChosenOnceAndTheLevelComesBackAfterHisDressUp) {
    GameApp game;
    game.StartLevel();
    WalkIntoTheLevel(game);
    const Ref<SceneObject> level = game.Get<LevelManager>().LevelObject;

    Enter<FirstDressUpBoyState>(game);
    const auto& choice = game.WaitForScreen<ChooseBoyDollScreenPresenter>();
    game.Click(choice.BtnRight);
    game.RunFor(0.4);
    game.Click(choice.ListBtnDiary[2].btnDoll);
    const auto& view = game.WaitForScreen<DressUpBoyScreenPresenter>();
    EXPECT_EQ(game.Get<UserData>().BoyDoll, BoyDoll::Three);
    // The level is parked 100 units up and not destroyed. The same object has to come back to its
    // place after the dress-up.
    EXPECT_EQ(level->Position(), Vector3(0, 100, 0));

    // While the camera is still drawing back.
    game.Click(view.BtnStartGame);
    game.WaitForScreen<NothingScreenPresenter>();
    game.RunFor(1);
    ExpectCamera({15, -10}, 11.5);
    EXPECT_EQ(level->Position(), Vector3(15, -8, 0));
    EXPECT_TRUE(Named("Book").empty());
    EXPECT_FALSE(game.Get<GameData>().BoyDollObj);

    Enter<FirstDressUpBoyState>(game);
    // The boy is chosen by now, so the request for the first dress-up leads straight on to the
    // ordinary one.
    EXPECT_TRUE(game.IsIn<DressUpBoyState>());
}

TEST(GameFlowTest, InLandscapeTheBookLiesBesideTheDoll) {
    GameApp game({.size = {1280, 720}, .landscape = true});
    game.Click(game.WaitForScreen<ChooseDiaryScreenPresenter>().ListBtnDiary[1].btnDoll);
    game.WaitForState<PreDressUpDollState>();
    game.RunFor(1.1);
    ExpectCamera({0, 0}, 9);

    game.WaitForScreen<DressUpScreenPresenter>();
    game.RunFor(1.1);
    const Ref<SceneObject> doll = game.Get<GameData>().GirlDollObj;
    EXPECT_EQ(doll->Position(), Vector3(-6.5f, 0, 0));
    EXPECT_EQ(Named("Book").at(0)->Position(), Vector3(2, -1, 0));

    Enter<MakeUpState>(game);
    game.RunFor(1.1);
    EXPECT_EQ(doll->Position(), Vector3(0));
    EXPECT_EQ(doll->localScale, Vector3(1));

    // The game is in MakeUpState already, so the helper's first request names the current state,
    // and its effect here is the time that passes.
    WalkIntoTheLevel(game);
    // Marks the boy as chosen, so that his dress-up opens without a visit to the choice screen.
    game.Get<UserData>().IsFirstTimeSetUpBoyDoll = false;
    Enter<FirstDressUpBoyState>(game);
    game.RunFor(1.3);
    EXPECT_EQ(game.Get<GameData>().BoyDollObj->Position().x, -6.5f);
    EXPECT_EQ(Named("Book").at(0)->Position(), Vector3(2, -1, 0));
}

TEST(GameFlowTest, OfflineThePopupHoldsTheLevelUntilReconnectSucceeds) {
    GameApp game({.online = false});
    game.Click(game.WaitForScreen<ChooseDiaryScreenPresenter>().ListBtnDiary[1].btnDoll);
    const auto& popup = game.WaitForScreen<NoInternetPopupPresenter>();
    game.RunFor(0.5);
    // Neither a tap beside the buttons nor Escape may close the popup; the click on Reconnect
    // below still needs it.
    game.Tap({20, 300});
    game.PressKey(Key::Escape);

    game.Click(popup.Reconnect);
    // A failing attempt ends between 4.8 and 5.2 seconds after the click. Until then the button
    // stays locked, so a second attempt cannot be started on top of the first.
    game.RunFor(4.8);
    EXPECT_EQ(popup.ButtonText->text, "Reconnecting");
    EXPECT_FALSE(popup.Reconnect->interactable);
    EXPECT_TRUE(popup.ConnectingImage->IsRunning());
    game.RunFor(0.4);
    EXPECT_EQ(popup.ButtonText->text, "Reconnect");
    EXPECT_TRUE(popup.ConnectErrorImage->IsRunning());

    game.SetOnline(true);
    // Being online again is not enough: ten seconds pass and the level still waits for a click on
    // Reconnect.
    game.RunFor(10);
    EXPECT_TRUE(game.IsIn<CutDollState>());
    EXPECT_TRUE(game.Screen<NoInternetPopupPresenter>());

    game.Click(popup.Reconnect);
    game.RunFor(0.8);
    EXPECT_TRUE(game.IsIn<CutDollState>());
    game.RunFor(0.9);
    EXPECT_TRUE(game.IsIn<PreDressUpDollState>());
    game.WaitForState<DressUpState>();
}

TEST(GameFlowTest, ARelaunchAsksForTheDollUntilOneIsChosenAndRestartsAnUnfinishedLevel) {
    // Shared by the three launches and declared first, so it outlives them. The inner blocks end
    // each game before the next one opens the same folder.
    const Testing::TempFolder folder;
    {
        // Quits without a choice, so the second launch has to ask again.
        GameApp game({.dataFolder = folder.Path()});
        game.WaitForScreen<ChooseDiaryScreenPresenter>();
        game.Quit();
    }
    {
        GameApp game({.dataFolder = folder.Path()});
        const auto& choice = game.WaitForScreen<ChooseDiaryScreenPresenter>();
        game.Click(choice.BtnLeft);
        game.RunFor(0.4);
        game.Click(choice.ListBtnDiary[0].btnDoll);
        game.WaitForScreen<CutDollScreenPresenter>();
        UserData& record = game.Get<UserData>();
        // Plants records for level 1, which is unfinished, and for level 9. The relaunch must drop
        // the first and keep the second, which leaves 9 as the only key in both maps.
        for (const int level : {1, 9}) {
            record.LevelData[level][DollType::Boy] = {};
            record.DollPosition[level] = {};
        }
        game.Quit();
    }
    GameApp game({.dataFolder = folder.Path()});
    EXPECT_TRUE(game.IsIn<GameHomeState>());
    const UserData& record = game.Get<UserData>();
    EXPECT_EQ(record.Doll, EDoll::Lirra);
    EXPECT_THAT(record.LevelData, testing::ElementsAre(testing::Key(9)));
    EXPECT_THAT(record.DollPosition, testing::ElementsAre(testing::Key(9)));
    game.WaitForScreen<HomeScreenPresenter>();
    ExpectCamera({0, 0}, 11);
    EXPECT_EQ(Named("DiaryStory").size(), 1u);
}

} // namespace
} // namespace Quillaro
