/*
 * Tests what a player's progress keeps and how it survives restarts: levels, settings, session
 * counts and tutorial steps. Tests act through the data controllers, then launch again and read
 * the values back from new instances. Some first supply their own tables or damaged records, which
 * must be in the settings before the launch. References to controllers belong to one app and have
 * to be fetched again after each launch.
 */
#include "support/TemplateApp.h"
#include "template/controllers/KandrelFTUEDataController.h"
#include "template/controllers/KandrelGameSessionDataController.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/controllers/KandrelSettingDataController.h"

namespace Kandrel {
namespace {

using namespace std::chrono_literals;
using enum LevelData::Status;
using testing::ElementsAre;

struct Progress : Testing::TemplateTest {
    KandrelLevelDataController& Levels() { return Get<KandrelLevelDataController>(); }
};

TEST_F(Progress, AWinIsAnnouncedBeforeTheLevelAdvancesAndSurvivesACrash) {
    Launch();
    Get<KandrelInventoryDataController>().AddCurrency(70);
    std::vector<std::tuple<int, int, int, int>> seen;
    // Declared after seen, so the subscription ends before the vector it writes to is destroyed.
    const Scope listener;
    Get<SignalBus>().Subscribe<LevelEndedSignal>(listener, [&](const LevelEndedSignal& signal) {
        const LevelData& entry = Levels().GetCurrentLevelData();
        seen.emplace_back(signal.Level, signal.Time, entry.WinCount, entry.LoseCount);
    });

    Levels().LoseCurrentLevel(5);
    Levels().PassCurrentLevel(9);
    // A loss is announced before it is counted, so the first entry shows 0 and 0. A win is counted
    // first, but the level has not advanced: the listener still reads level 1 with one win and one
    // loss.
    EXPECT_THAT(seen, ElementsAre(std::tuple(1, 5, 0, 0), std::tuple(1, 9, 1, 1)));

    // Launch, not Relaunch, plays the crash: the win and the 70 coins must have been stored before
    // it.
    Launch();
    EXPECT_EQ(Levels().CurrentLevel(), 2);
    EXPECT_EQ(Levels().GetLevelData(1).LevelStatus, Passed);
    EXPECT_EQ(std::pair(Levels().TotalWin(), Levels().TotalLose()), std::pair(1, 1));
    EXPECT_EQ(Get<KandrelInventoryDataController>().GetCurrencyValue(), 70);
}

TEST_F(Progress, SkippingAdvancesWithoutPassing) {
    Launch();
    EXPECT_TRUE(Levels().CheckLevelIsUnlockedStatus(1));
    Levels().PassCurrentLevel();
    // Going back to level 1 and skipping it does not take away its pass. The second skip acts on
    // level 2, which was never won.
    Levels().SelectLevel(1);
    Levels().SkipCurrentLevel();
    Levels().SkipCurrentLevel();

    EXPECT_EQ(Levels().GetLevelData(1).LevelStatus, Passed);
    EXPECT_EQ(Levels().GetLevelData(2).LevelStatus, Skipped);
    EXPECT_EQ(Levels().CurrentLevel(), 3);
    // MaxLevel looks at passed levels, so the skipped level 2 raises only the surpassed count.
    EXPECT_EQ(Levels().MaxLevel(), 1);
    EXPECT_EQ(Levels().TotalLevelSurpassed(), 2);
    EXPECT_FALSE(Levels().CheckLevelIsUnlockedStatus(1));
    EXPECT_TRUE(Levels().CheckLevelIsUnlockedStatus(2));
}

TEST_F(Progress, RewardsAreLookedUpAheadOfTheLevel) {
    settings.files["Resources/BlueprintData/KandrelLevel.csv"] =
        "Level,TemplateName,Description,Rewards,AltReward\n"
        "1,,,,\n2,,,,\n3,,,\"PolkaBow,SunHat\",Coin:5\n4,,,,\n5,,,,\n6,,,,\n7,,,DaisyDress,\n8,,,,\n";
    Launch();
    // Rewards sit at levels 3 and 7. Progress is the part of the way from the last reward to the
    // next: level 4 gives (4 - 3) / (7 - 3) = 0.25, and level 7 gives 1. Past the final reward
    // next is -1 and progress 0, even beyond the table's end.
    for (const auto& [level, next, last, progress] :
         {std::tuple(1, 3, 0, 1 / 3.f), {4, 7, 3, 0.25f}, {7, 7, 3, 1.f}, {8, -1, 7, 0.f}, {20, -1, 7, 0.f}}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Levels().GetLevelUnlockReward(level), next);
        EXPECT_EQ(Levels().GetLastLevelUnlockReward(level), last);
        EXPECT_FLOAT_EQ(Levels().GetRewardProgress(level), progress);
    }
    EXPECT_EQ(Levels().GetRewardId(1), "SunHat");
    EXPECT_EQ(Levels().GetRewardId(4), std::nullopt);
    // Level 2 has no alternative reward of its own; the lookup finds the one at level 3.
    EXPECT_EQ(Levels().GetAltReward(2).value().at("Coin"), 5);
}

TEST_F(Progress, SettingsFeaturesAndTheSessionCountSurviveARelaunch) {
    Launch();
    const DateTime installed = Get<KandrelGameSessionDataController>().FirstInstallDate();
    EXPECT_EQ(Get<KandrelGameSessionDataController>().OpenTime(), 1);
    auto& before = Get<KandrelSettingDataController>();
    before.SetSoundValue(0.4f);
    before.SetSoundOnOff();
    // Values above 1 are cut, so 1.7 is stored as 1.
    before.SetMusicValue(1.7f);
    before.SetVibrationOnOff();
    Levels().UnlockFeature(UnlockType::DailyReward);

    Relaunch(48h);
    auto& after = Get<KandrelSettingDataController>();
    EXPECT_FALSE(after.IsSoundOn());
    EXPECT_EQ(after.MusicValue(), 1);
    EXPECT_FALSE(after.IsVibrationOn());
    after.SetSoundOnOff();
    // Switching sound back on gives full volume; the 0.4 from before is not remembered.
    EXPECT_EQ(after.SoundValue(), 1);
    EXPECT_EQ(Levels().UnlockedFeature(), UnlockType::Default | UnlockType::DailyReward);
    EXPECT_EQ(Get<KandrelGameSessionDataController>().OpenTime(), 2);
    EXPECT_EQ(Get<KandrelGameSessionDataController>().FirstInstallDate(), installed);
}

TEST_F(Progress, ADamagedRecordKeepsItsDefaultsWhileTheOthersLoad) {
    // Four kinds of damage: a nested value of the wrong type, text that breaks off, and levels of
    // 0 and -1, which parse but lie below the first level.
    for (const std::string levels : {R"({"CurrentLevel":7,"LevelToLevelData":"torn"})", R"({"CurrentLevel":7,"LevelTo)",
                                     R"({"CurrentLevel":0})", R"({"CurrentLevel":-1})"}) {
        SCOPED_TRACE(levels);
        app.reset();
        settings.preferences = std::make_shared<Preferences>(Preferences::Values{
            {"LD-KandrelUserLevelData", levels}, {"LD-KandrelGameSessionData", R"({"OpenTime":4})"}});
        Launch();
        EXPECT_THAT(app->log.TakeErrors(),
                    testing::ElementsAre(testing::HasSubstr("Failed to load data LD-KandrelUserLevelData")));
        EXPECT_EQ(Levels().CurrentLevel(), 1);
        // The stored 4 plus this launch makes 5, which shows that the other record was loaded.
        EXPECT_EQ(Get<KandrelGameSessionDataController>().OpenTime(), 5);
        // The unreadable text is kept unchanged under a second key, although the controller has
        // gone back to defaults.
        EXPECT_EQ(settings.preferences->Committed().at("LD-KandrelUserLevelData.damaged"), levels);
        ASSERT_EQ(settings.preferences->notices.size(), 1u);
        EXPECT_THAT(settings.preferences->notices[0].text, testing::HasSubstr("damaged"));
    }
}

TEST_F(Progress, ARecordIsHandedOnlyToItsController) {
    Launch();
    // The level record itself cannot be resolved, so other code has to go through the controller.
    // Sound settings are open to everyone.
    EXPECT_THROW(Get<KandrelUserLevelData>(), ResolveError);
    EXPECT_NO_THROW(Get<SoundSetting>());
}

TEST_F(Progress, ATutorialStepCompletesThoseBeforeItEvenInACycle) {
    // A, B and C each name another as the previous step, C to B to A and back to C. D follows C
    // but is outside the ring.
    settings.files["Resources/BlueprintData/KandrelFTUE.csv"] =
        "Id,EnableTrigger,NextStepId,PreviousSteps,ScreenLocation,RequireTriggerComplete,RequireCondition,"
        "HighLightPath,ButtonCanClick,Radius,HandAnchor,HandRotation,HandSizeDelta\n"
        "A,1,,C,,,\"[{\"\"RequireId\"\":\"\"passed_level\"\"}]\",,1,0,,0|0|0,0|0\n"
        "B,1,,A,,,,,1,0,,0|0|0,0|0\nC,1,,B,,,,,1,0,,0|0|0,0|0\nD,1,,C,,,,,1,0,,0|0|0,0|0\n";
    Launch();
    auto& tutorial = Get<KandrelFTUEDataController>();
    // Walking back from C completes B and A and must stop on meeting C again. D comes later and
    // stays unfinished.
    tutorial.CompleteStep("C");
    EXPECT_TRUE(tutorial.IsFinishedStep("A"));
    EXPECT_FALSE(tutorial.IsFinishedStep("D"));

    const auto& steps = Get<KandrelFTUEBlueprint>();
    // Doubled quotes inside a quoted CSV field stand for single ones, so the cell reads
    // [{"RequireId":"passed_level"}]. An empty cell gives an empty list.
    EXPECT_EQ(steps.GetDataById("A").GetRequireCondition().at(0).RequireId, "passed_level");
    EXPECT_TRUE(steps.GetDataById("B").GetRequireCondition().empty());
}

} // namespace
} // namespace Kandrel
