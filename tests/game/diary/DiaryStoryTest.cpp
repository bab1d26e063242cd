/*
 * Runs the diary through its whole cycle in both orientations: showing a spread, turning pages,
 * starting a level from it, and carrying a finished level back in to be written down. Each spread
 * holds two levels, an odd one and the even one after it, and levels not yet reached have no
 * picture. Page turns are requested by signal and answered by another, which the fixture counts.
 * Most checks sit just before and just after a moment in time, so they depend on the durations of
 * the animations.
 */
#include "game/diary/DiaryStory.h"

#include <gmock/gmock.h>

#include "game/diary/MapDataSaved.h"
#include "game/diary/TextDiaryEffect.h"
#include "game/screens/HomeScreen.h"
#include "game/states/LevelStates.h"
#include "support/StoryApp.h"

namespace Quillaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;
using Testing::StoryApp;

// Matches the text on the page of the current level, whose entry is still to be written.
const auto unwritten = StartsWith("Dear Diary");

// The landscape diary is put in under the file name of the ordinary one, so the code that opens
// the diary needs no change. Portrait runs on the default settings.
Testing::GameAppSettings Held(bool landscape) {
    if (!landscape)
        return {};
    return {.size = {1280, 720}, .landscape = true, .files = {{"DiaryStory.yaml", "extends: DiaryStoryLandscape"}}};
}

/// For both diaries; the parameter says whether it is the landscape one.
class DiaryStoryTest : public testing::TestWithParam<bool> {
protected:
    // Counts every completion signal, so a request answered twice shows up as well as one left
    // unanswered.
    DiaryStoryTest() {
        game.Get<SignalBus>().Subscribe<InitDiaryStoryComplete>(listener, [this] { ++answers; });
    }

    std::string Entry(int row) { return game.Get<LevelDiaryBlueprint>().GetDataById(row).Diary; }
    std::vector<std::string> Texts() { return StoryApp::TextsOf(game.Diary()); }
    std::vector<int> Pictures() {
        std::vector<int> levels;
        for (const Ref<MapDataSaved>& picture : game.Diary().GetAllInChildren<MapDataSaved>())
            levels.push_back(picture->Level);
        return levels;
    }
    // A sound that has been played stays in the list, so one marked as stopped must not count.
    bool IsPenHeard() {
        return std::ranges::any_of(game.machine.audio.Playbacks(),
                                   [](const auto& sound) { return sound.name == "WriteDiary" && !sound.stopped; });
    }

    const double turnSeconds = GetParam() ? 1 : 0.5;
    // Declared before `listener`, so it is built first and destroyed last, and the signal bus
    // outlives the listener.
    StoryApp game{Held(GetParam())};
    Owner listener;
    int answers = 0;
};

TEST_P(DiaryStoryTest, ASpreadShowsFinishedLevelsAndInvitesTheCurrentOne) {
    auto& diary = game.OpenDiary(1).Get<BaseDiaryStory>();
    EXPECT_THAT(Pictures(), ElementsAre(1));
    EXPECT_THAT(Texts(), ElementsAre(unwritten));

    game.SkipTo(8);
    // Spread 2 would hold levels 3 and 4. Binding spread 4 straight after must leave only its own
    // levels, 7 and 8, with nothing of the earlier pair.
    diary.BindData(2);
    diary.BindData(4);
    game.Step(5);
    EXPECT_THAT(Pictures(), ElementsAre(7, 8));
    // Level 7 shows the entry of row 1, so the entries come round again in later levels.
    EXPECT_THAT(Texts(), ElementsAre(Entry(1), unwritten));
}

TEST_P(DiaryStoryTest, EveryRequestIsAnsweredOnceAndTurnsStayInsideTheBook) {
    game.OpenDiary(3);
    const std::size_t sheets = game.Diary().Children().size();
    // Makes one real turn. Until it ends there is one extra sheet and no answer. The checks fall
    // 0.1 seconds before the end and 0.1 after it, when the extra sheet must be gone and those
    // left lie flat.
    const auto turn = [&](int by) {
        const int before = answers;
        game.Fire(UpdateDataDiaryStory{by});
        game.RunFor(turnSeconds - 0.1);
        EXPECT_EQ(answers, before);
        EXPECT_EQ(game.Diary().Children().size(), sheets + 1);
        game.RunFor(0.2);
        EXPECT_EQ(answers, before + 1);
        EXPECT_EQ(game.Diary().Children().size(), sheets);
        for (const auto& sheet : game.Diary().Children())
            EXPECT_NEAR(sheet->localRotation.y, 0, 0.001) << sheet->name;
    };

    // Level 3 is on the last spread, so there is nowhere to turn, and the answer comes at once.
    // The same holds for turning back from the first spread below.
    game.Fire(UpdateDataDiaryStory{1});
    EXPECT_EQ(answers, 1);
    turn(-1);
    EXPECT_THAT(Pictures(), ElementsAre(1, 2));
    EXPECT_THAT(Texts(), ElementsAre(Entry(1), Entry(2)));
    game.Fire(UpdateDataDiaryStory{-1});
    // One refused turn, one real turn and one more refused turn.
    EXPECT_EQ(answers, 3);
    turn(1);
    EXPECT_THAT(Pictures(), ElementsAre(3));
    // In portrait only the two real turns make a sound, not the refused ones. In landscape this
    // sound is not played at all.
    EXPECT_EQ(std::ranges::count(game.machine.audio.Names(), "FlipBook"), GetParam() ? 0 : 2);
}

TEST_P(DiaryStoryTest, StartTurnsToTheNewestSpreadAndMovesInOnTheCurrentEntry) {
    // Level 6 is on spread 3, so binding spread 1 gives the start a turn to make before the camera
    // moves in.
    game.OpenDiary(6).Get<BaseDiaryStory>().BindData(1);
    game.Fire<StartGameSignal>();
    game.RunFor(turnSeconds + 0.75);
    ASSERT_THAT(Pictures(), ElementsAre(5, 6));
    // Pictures come in level order, so the last one is that of the current level, 6.
    const Vector2 entry = game.Diary().GetAllInChildren<MapDataSaved>().back()->Object().Position();
    EXPECT_LT(glm::distance(Vector2(Camera::Main()->Object().Position()), entry), 0.001f);
    EXPECT_NEAR(Camera::Main()->orthographicSize, GetParam() ? 3 : 6, 1);
    game.RunFor(0.3);
    EXPECT_FALSE(game.Get<GameData>().DiaryStory);
    EXPECT_TRUE((game.Get<GameStateController>().IsIn<PreDressUpDollState, DressUpState>()));
}

TEST_P(DiaryStoryTest, AFinishedLevelIsCarriedInWrittenDownAndPassed) {
    game.SkipTo(2);
    game.Get<UserData>().DollPosition[2] = {{"Clam", "0|0|0"}};
    game.Enter<EndGameState>();
    game.RunFor(3.3);
    const Ref<SceneObject> flying = game.Get<GameData>().MapDataSaved;
    const Vector3 grip = flying->Position() + game.Get<IDataConfig>().AddVectorMapSaved;
    // While the picture flies, the hand stays at the configured offset from it, and the page does
    // not show the clam yet.
    EXPECT_LT(glm::distance(game.Get<HandController>().Hand().Position(), grip), 0.001f);
    EXPECT_FALSE(StoryApp::SpritesOf(game.Diary()).contains("Seaside_ClamOpen"));

    // The reference turns null when the flying picture is destroyed, which marks the landing. From
    // then on the page shows the level itself.
    game.WaitFor("the landing", [&] { return !flying; });
    EXPECT_THAT(StoryApp::SpritesOf(game.Diary()), Contains("Seaside_ClamOpen"));
    EXPECT_THAT(Pictures(), ElementsAre(1, 2));
    EXPECT_NEAR(game.Diary().GetAllInChildren<MapDataSaved>().back()->Object().WorldScale().x, 1, 0.03);

    game.RunFor(2.1);
    EXPECT_EQ(game.Diary().localScale, Vector3(1));
    EXPECT_EQ(Camera::Main()->Object().Position(), Vector3(0, GetParam() ? 1 : 0, -40));
    // Caught in mid-writing: the text has its first words but at most ten characters, while the
    // entry of level 1 stands complete.
    EXPECT_THAT(Texts(),
                ElementsAre(Entry(1), testing::AllOf(StartsWith("I built"), testing::SizeIs(testing::Lt(11)))));
    EXPECT_TRUE(IsPenHeard());

    game.WaitFor("the last word", [&] { return Texts().back() == Entry(2); });
    // The level is passed about a second after the last word: not yet at 0.95 seconds, but by
    // 1.15.
    game.RunFor(0.95);
    EXPECT_EQ(game.Get<KandrelLevelDataController>().CurrentLevel(), 2);
    game.RunFor(0.2);
    EXPECT_EQ(game.Get<KandrelLevelDataController>().CurrentLevel(), 3);
    game.WaitForScreen<HomeScreenPresenter>();
    game.RunFor(1);
    EXPECT_FALSE(IsPenHeard());
    // Level 3 opens a new spread, so the two finished levels are no longer in view.
    EXPECT_THAT(Pictures(), ElementsAre(3));
    EXPECT_THAT(Texts(), ElementsAre(unwritten));
}

TEST_P(DiaryStoryTest, WritingThatIsCutShortFallsSilentAndPassesNothing) {
    SceneObject& typing = game.OpenDiary(1).GetAllInChildren<TextDiaryEffect>(true).front()->Object();
    typing.SetActive(true);
    game.RunFor(1);
    ASSERT_TRUE(IsPenHeard());
    // Switching the object off in mid-writing must stop the pen and also the passing of the level
    // that would follow the last word. The long wait gives a leftover timer the time to show
    // itself.
    typing.SetActive(false);
    game.RunFor(12);
    EXPECT_FALSE(IsPenHeard());
    EXPECT_EQ(game.Get<KandrelLevelDataController>().CurrentLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(Both, DiaryStoryTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

} // namespace
} // namespace Quillaro
