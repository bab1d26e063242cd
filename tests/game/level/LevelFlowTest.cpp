/*
 * Plays small levels written as YAML strings in the full game app and checks how walks, taps,
 * signals and timelines hand over to one another. A test gives the app a level file, walks or
 * jumps into the story, lets game time run, and compares the timelines then playing with the
 * expected paths. The durations in the YAML and the seconds passed to RunFor belong together,
 * since a check often falls a few tenths of a second after a change of timeline. A change to one
 * side therefore has to be worked through on the other.
 */
#include <gmock/gmock.h>

#include "game/level/TapTargets.h"
#include "game/screens/DressUpScreens.h"
#include "game/states/BoyStates.h"
#include "game/states/LevelStates.h"
#include "support/StoryApp.h"

namespace Quillaro {
namespace {

using testing::ElementsAre;
using testing::Field;
using Testing::StoryApp;

/// Three scenes with intros and ends of a second each: one that waits for a tap, one that does not, one for the boy.
/// Its tap targets are within reach all the time.
const Testing::GameAppSettings threeScenes{.files = {{"Level_1.yaml", R"(
extends: LevelBase
LevelController:
  mainCharacter: Base_Main_Character
  listSceneDirector: [First, Second, Third]
  listCharacter: [{characterObj: Boy, key: Boy_Character}, {characterObj: Base_Main_Character, key: Base_Main_Character}]
children:
  Bell: {position: [0, 4], BoxCollider2D: {size: 2}, ItemClickDown: }
  Boy: {extends: Boy_Character, active: false, position: [3, -1]}
  First:
    extends: StoryScene
    children: &seconds {Intro: {TimelinePlayer: {timeline: {duration: 1}}}, End: {TimelinePlayer: {timeline: {duration: 1}}},
                        Loop: {TimelinePlayer: {timeline: {duration: 1}}}}
  Second: {extends: StoryScene, SceneDirector: {isLoop: false}, children: *seconds}
  Third: {extends: StoryScene, SceneDirector: {objBoyCharacter: ../Boy}, children: *seconds}
)"}}};

/// The paths of the timelines that are playing, from the level's root.
std::vector<std::string> Playing(StoryApp& game) {
    // Timelines on objects that carry MainCharacterData are left out, so the lists compared by the
    // tests hold the story's own timelines and not a character's animation.
    std::vector<std::string> paths;
    for (const Ref<TimelinePlayer>& player : game.Level().GetAllInChildren<TimelinePlayer>()) {
        // The cut removes the root's name and the slash after it. For a root named Level_1 that is
        // 7 + 1 characters, and Level_1/First/Loop becomes First/Loop.
        if (player->IsPlaying() && !player->Object().TryGet<MainCharacterData>())
            paths.push_back(player->Object().Path().substr(game.Level().name.size() + 1));
    }
    return paths;
}

// Taps at the object's place on the screen, so the touch takes the way of real input. The path
// must exist in the level, because the result of Find is dereferenced at once.
void TapOn(StoryApp& game, std::string_view path) {
    game.Tap(game.ToScreen(*game.Level().Find(path)));
}

// Follows one complete story. The stale doll position stored beforehand must be gone at the end,
// when the list for level 1 holds exactly the two characters of this level.
TEST(LevelFlowTest, ScenesFollowOneAnotherAndOnlyTheLastOneWins) {
    StoryApp game(threeScenes);
    game.Get<UserData>().DollPosition[1] = {{"Stale", "0|0|0"}};
    game.WalkTowards(1);
    EXPECT_EQ(game.Get<GameLevelData>().TotalScene, 3);
    EXPECT_EQ(game.Get<GameData>().MainCharacterPosition, "-3|-1.45|0");
    EXPECT_THAT(Playing(game), ElementsAre());

    // The loop's timeline lasts one second. Finding it still playing three seconds into the wait
    // shows that the scene repeats it until a tap arrives.
    game.WaitFor("the wait", [&] { return game.IsWaiting(); });
    game.RunFor(3);
    EXPECT_THAT(Playing(game), ElementsAre("First/Loop"));
    TapOn(game, "Bell");
    EXPECT_THAT(Playing(game), ElementsAre("First/End"));
    // End takes 1 second, so 1.2 seconds land about 0.2 into the next intro.
    game.RunFor(1.2);
    EXPECT_THAT(Playing(game), ElementsAre("Second/Intro"));
    // Two seconds cover the remaining 0.8 of Second/Intro and the full second of Third/Intro. They
    // leave no room for Second/End, so the scene that does not loop must go straight on to the
    // next one.
    game.RunFor(2);
    TapOn(game, "Bell");
    EXPECT_THAT(Playing(game), ElementsAre("Third/Loop")) << "a target acts only once";

    // The boy is inactive in the YAML and has to be switched on before a tap can reach him. Third
    // is the scene that names him, and dressing him is what ends it.
    game.Level().Find("Boy")->SetActive(true);
    TapOn(game, "Boy");
    game.DressBoy();
    EXPECT_THAT(Playing(game), ElementsAre("Third/End"));
    game.WaitForState<WinGameState>();
    // Positions are stored as x|y|z text, in the order of listCharacter. The boy's [3, -1] in the
    // YAML becomes 3|-1|0.
    EXPECT_THAT(game.Get<UserData>().DollPosition.at(1), ElementsAre(testing::FieldsAre("Boy_Character", "3|-1|0"),
                                                                     Field(&MapData::Name, "Base_Main_Character")));

    game.Get<LevelManager>().DestroyCurrentLevel();
    game.Step();
    EXPECT_FALSE(game.Get<GameData>().IsLevelSpawnComplete);
}

TEST(LevelFlowTest, ATapBeforeOrAfterTheWaitNeitherActsNorUsesTheTargetUp) {
    StoryApp game(threeScenes);
    game.WalkTowards(1);
    game.Level().Find("Boy")->SetActive(true);
    // Calls the handler directly instead of tapping, so that the target itself has to refuse the
    // touch, not the lookup of what lies under the finger. The state is compared by address:
    // entering another state object would fail the check.
    const auto expectNothingFrom = [&](std::string_view target) {
        const IState* state = game.Get<GameStateController>().CurrentState();
        const std::vector<std::string> playing = Playing(game);
        game.Level().Find(target)->Get<IPointerDown>().OnPointerDown({});
        EXPECT_EQ(game.Get<GameStateController>().CurrentState(), state);
        EXPECT_EQ(Playing(game), playing);
    };
    // The runs add up to 1 second, then 3.5, and with the one after the loop 4.5, when First has
    // finished its intro and loops.
    for (const double seconds : {1.0, 2.5}) { // In the walk, and in the intro.
        game.RunFor(seconds);
        expectNothingFrom("Bell");
        expectNothingFrom("Boy");
    }
    game.RunFor(1);
    EXPECT_THAT(Playing(game), ElementsAre("First/Loop"));
    // Bell has refused two touches by now. That it still works shows that a refused touch does not
    // use up its single action.
    TapOn(game, "Bell");
    EXPECT_THAT(Playing(game), ElementsAre("First/End"));
    expectNothingFrom("Boy");

    // Second does not loop, so the next wait is the one in Third. Ending that scene by signal must
    // reach the win state at once, as no scene follows.
    game.WaitFor("the wait", [&] { return game.IsWaiting(); });
    game.Fire<EndSceneSignal>();
    ASSERT_TRUE(game.IsIn<WinGameState>());
    expectNothingFrom("Boy");
}

TEST(LevelFlowTest, AnEndAskedForEarlyOrTwicePlaysOnceAfterTheIntro) {
    StoryApp game(threeScenes);
    game.EnterStory(1);
    // The request comes while the intro is still playing. It is kept until the intro is over, and
    // the scene then passes over its loop: after 1.5 seconds End is about 0.5 in.
    game.Fire<PlayEndSignal>();
    EXPECT_THAT(Playing(game), ElementsAre("First/Intro"));
    game.RunFor(1.5);
    EXPECT_THAT(Playing(game), ElementsAre("First/End"));
    // Neither signal may start End again. It was 0.5 in, so 0.8 more brings it past its one second
    // and into the next intro, whereas a restarted End would still be playing at 0.8.
    game.Fire<PlayEndSignal>();
    game.Fire<InitBoyDataSignal>();
    game.RunFor(0.8);
    EXPECT_THAT(Playing(game), ElementsAre("Second/Intro"));
    // Scenes are counted from 1, so 2 stands for Second.
    EXPECT_EQ(game.Get<GameLevelData>().CurrentScene, 2);
}

TEST(LevelFlowTest, TheStoryGoesOnWhenTheBoysBookIsLeftInTheMiddleOfATurn) {
    StoryApp game(threeScenes);
    game.Get<UserData>().IsFirstTimeSetUpBoyDoll = false;
    game.EnterStory(1);
    game.Level().Find("Boy")->SetActive(true);
    game.RunFor(1.2);
    TapOn(game, "Boy");
    const auto& view = game.WaitForScreen<DressUpBoyScreenPresenter>();
    // No story timeline plays while the dressing screen is open.
    EXPECT_THAT(Playing(game), ElementsAre());
    game.RunFor(1.5);
    // No time is run between the swipe and the click, so the book is left while its page is still
    // turning.
    game.Fire(PlayerSwipeOrientSignal{SwipeOrient::Left});
    game.Click(view.BtnStartGame);
    // The boy's tap has already ended First, so this wait belongs to Third. Bell acts only once
    // and could not have ended both scenes.
    game.WaitFor("the wait", [&] { return game.IsWaiting(); });
    TapOn(game, "Bell");
    game.WaitForState<WinGameState>();
}

TEST(LevelFlowTest, ALevelFindsItsChatsWhateverSceneTheLastOneEndedIn) {
    StoryApp game({.files = {{"Level_1.yaml", R"(
extends: OneSceneLevel
children:
  Known: {Label: , ChatManager: {listChatConfig: [{key: Hello, text: .}, {key: Gone, text: ../Unknown}]}}
  Unknown: {Label: {text: stale}}
)"}}});
    // Leaves a scene number behind as an earlier level would. The new level has a single scene and
    // must look up its chats under scene 1, not under 2.
    game.Get<GameLevelData>().CurrentScene = 2;
    game.WalkTowards(7);
    EXPECT_THAT(StoryApp::TextsOf(*game.Level().Find("Known")), ElementsAre("What a perfect day for a picnic!"));
    // A key without a chat empties the label, so the text from the file does not stay on show, and
    // it is logged once.
    EXPECT_THAT(StoryApp::TextsOf(*game.Level().Find("Unknown")), ElementsAre(""));
    EXPECT_EQ(game.log.Count("no chat 'Gone'"), 1);
    EXPECT_EQ(game.Get<GameLevelData>().CurrentScene, 1);

    // Spawning over a level that is still there makes the old one's clean-up overlap with the new
    // one's start. The flag is read after two steps, so that a late clearing by the old level
    // would show.
    game.Get<LevelManager>().SpawnCurrentLevel({});
    game.Step(2);
    EXPECT_TRUE(game.Get<GameData>().IsLevelSpawnComplete) << "the level that was replaced cleared the flag";
}

TEST(LevelFlowTest, ChainedTimelinesHandOverAndTheLastEndsTheLevel) {
    StoryApp game({.files = {{"Level_1.yaml", R"(
extends: LevelBase
LevelTimelineController: {mainCharacter: Base_Main_Character, timeline: Story}
children:
  Story:
    active: false
    children:
      Curtain:
      Opening:
        TimelinePlayer: {timeline: {duration: 1}}
        LevelTimeline: {cutScene: ., timelineDisable: ../Curtain, timelineEnable: ../Chase}
      Chase:
        active: false
        PlayableTimeline: {playableDirector: ., objActive: ../Bow}
        PlayableSpeed: {playableDirector: .}
        TimelinePlayer: {timeline: {duration: 3}}
      Bow: {active: false, TimelinePlayer: {timeline: {duration: 1}}, EndCutScene: {endCutScene: .}}
)"}}});
    game.EnterStory(1);
    EXPECT_FALSE(game.Level().Find("Story/Curtain")->IsActiveSelf());
    // The checks fall at 0.9, 1.1, 2.9 and 3.2 seconds in all. Chase starts at about 1 and its
    // timeline lasts 3 seconds, so at normal speed it would run until 4. Bow playing at 3.2 shows
    // that PlayableSpeed makes it run faster.
    for (const auto& [seconds, playing] : {std::pair{0.9, "Opening"}, {0.2, "Chase"}, {1.8, "Chase"}, {0.3, "Bow"}}) {
        game.RunFor(seconds);
        EXPECT_THAT(Playing(game), ElementsAre(std::string("Story/") + playing));
    }
    // Bow needs one second and is already about 0.2 in or more, so this run takes it past its end,
    // where EndCutScene wins the level.
    game.RunFor(1);
    EXPECT_TRUE(game.IsIn<WinGameState>());
    EXPECT_EQ(game.Level().Find("Story")->GetAllInChildren<TimelinePlayer>().size(), 0u);
}

TEST(LevelFlowTest, TheAuthorsOperationsFillAndTidyALevel) {
    StoryApp game(threeScenes);
    game.WalkTowards(1);
    auto& level = game.Level().Get<LevelController>();
    // Empties the list and keeps the old content, so that GetAllScene has to rebuild it from the
    // level's children, in the same order.
    const auto scenes = std::exchange(level.listSceneDirector, {});
    level.GetAllScene();
    EXPECT_EQ(level.listSceneDirector, scenes);
    level.GetKey();
    // The key was Boy_Character in the YAML and is now taken from the object's name.
    EXPECT_EQ(level.listCharacter[0].key, "Boy");
    // The suffix is added twice because the renaming has to remove repeated ones too.
    game.Level().name += " Variant Variant";
    level.RenameLevel();
    EXPECT_EQ(game.Level().name, "Level_1");
    scenes[0]->ActiveScene();
    EXPECT_TRUE(std::ranges::all_of(scenes[0]->Object().ChildRefs(), &SceneObject::IsActiveSelf));
}

} // namespace
} // namespace Quillaro
