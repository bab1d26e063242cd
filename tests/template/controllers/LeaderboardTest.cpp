/*
 * Tests the best scores kept per day, month, year, week and for all time. A test launches on a
 * chosen UTC date, submits scores, and compares the signals that announce new records, each with
 * the old and new value. Every period has its own best, so one score can beat some periods and not
 * others. Skipped time moves the calendar between submissions, and relaunches check what was
 * stored.
 */
#include "support/TemplateApp.h"
#include "template/controllers/KandrelLeaderBoardDataController.h"

namespace Kandrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Scores on a calendar that the test moves on by hand.
class Leaderboard : public Testing::TemplateTest {
protected:
    void LaunchOn(int year, unsigned month, unsigned day, TimeSpan timeOfDay) {
        settings.calendar.startUtc = DateTime::From(year, month, day, timeOfDay, DateTime::Zone::Utc);
        Launch();
        Listen();
    }
    // Hides the fixture's own Relaunch, because the new app has a new signal bus that nobody
    // listens to yet.
    void Relaunch(TimeSpan away = {}) {
        TemplateTest::Relaunch(away);
        Listen();
    }

    /// The signals that it fires, as "Kind old>new".
    std::vector<std::string> Submit(int score) {
        fired.clear();
        // The signals are logged during this call. Handing the list over by exchange leaves it
        // empty for the next score.
        Scores().SubmitNewScore(score);
        return std::exchange(fired, {});
    }
    void Wait(TimeSpan span) { app->Skip(TotalSeconds(span)); }
    KandrelLeaderBoardDataController& Scores() { return Get<KandrelLeaderBoardDataController>(); }

private:
    template <class Signal>
    void Log(const char* kind) {
        // The bus is passed as the owner of the subscription too, so no separate scope has to be
        // kept alive.
        Get<SignalBus>().Subscribe<Signal>(Get<SignalBus>(), [this, kind](const Signal& signal) {
            fired.push_back(fmt::format("{} {}>{}", kind, signal.OldHighestScore, signal.NewHighestScore));
        });
    }
    void Listen() {
        Log<NewDayHighestScoreSignal>("Day");
        Log<NewMonthHighestScoreSignal>("Month");
        Log<NewYearHighestScoreSignal>("Year");
        Log<NewWeekHighestScoreSignal>("Week");
        Log<NewAllTimeHighestScoreSignal>("AllTime");
    }

    std::vector<std::string> fired;
};

TEST_F(Leaderboard, EachPeriodAnnouncesItsOwnPreviousBestAndTiesCountForNothing) {
    LaunchOn(2024, 5, 1, 10h);
    EXPECT_THAT(Submit(120), ElementsAre("Day 0>120", "Month 0>120", "Year 0>120", "Week 0>120", "AllTime 0>120"));
    EXPECT_THAT(Submit(90), IsEmpty());
    EXPECT_THAT(Submit(120), IsEmpty());

    Wait(24h);
    // A new day starts from 0, but month, year, week and all time still hold 120 from the day
    // before.
    EXPECT_THAT(Submit(150),
                ElementsAre("Day 0>150", "Month 120>150", "Year 120>150", "Week 120>150", "AllTime 120>150"));
    Wait(24h);
    // 100 beats only the empty third day, since 150 stands everywhere else. Repeating it is a tie
    // and fires nothing.
    EXPECT_THAT(Submit(100), ElementsAre("Day 0>100"));
    EXPECT_THAT(Submit(100), IsEmpty());

    EXPECT_EQ(Scores().GetHighestTodayScore(), 100);
    EXPECT_EQ(Scores().GetHighestDayScore(2024, 5, 1), 120);
    EXPECT_EQ(Scores().GetHighestMonthScore(2024, 5), 150);
    EXPECT_EQ(Scores().GetThisWeekHighestScore(), 150);
    EXPECT_EQ(Scores().GetHighestScore(), 150);
}

TEST_F(Leaderboard, WeeksTurnOnMondayAtMidnightUtcAndMonthsAndYearsStartFromNothing) {
    LaunchOn(2024, 12, 23, 0h); // A Monday.
    EXPECT_THAT(Submit(10), ElementsAre("Day 0>10", "Month 0>10", "Year 0>10", "Week 0>10", "AllTime 0>10"));

    Wait(6 * 24h + 23h + 59min); // Sunday 23:59 is still in that week.
    EXPECT_THAT(Submit(8), ElementsAre("Day 0>8"));
    EXPECT_EQ(Scores().GetThisWeekHighestScore(), 10);

    Wait(1min); // Monday 30 December.
    // The new week starts from 0, while December keeps its 10, so 9 is no record for the month.
    EXPECT_THAT(Submit(9), ElementsAre("Day 0>9", "Week 0>9"));

    Wait(2 * 24h); // Wednesday 1 January: a new month and year, in the same week.
    EXPECT_EQ(Scores().GetHighestMonthScore(2025, 1), 0);
    EXPECT_EQ(Scores().GetHighestYearScore(2025), 0);
    // The week began on 30 December and already holds 9, so the same score only ties there.
    EXPECT_THAT(Submit(9), ElementsAre("Day 0>9", "Month 0>9", "Year 0>9"));
    EXPECT_THAT(Submit(11), ElementsAre("Day 9>11", "Month 9>11", "Year 9>11", "Week 9>11", "AllTime 10>11"));

    Relaunch(24h);
    EXPECT_EQ(Scores().GetHighestScore(), 11);
    EXPECT_EQ(Scores().GetThisWeekHighestScore(), 11);
    EXPECT_EQ(Scores().GetHighestYearScore(2024), 10);
    EXPECT_EQ(Scores().GetHighestMonthScore(2024, 12), 10);
    EXPECT_EQ(Scores().GetHighestDayScore(2024, 12, 29), 8);
    EXPECT_EQ(Scores().GetHighestTodayScore(), 0);
    // It is now 2 January, and 11 equals the best of every period except the new day.
    EXPECT_THAT(Submit(11), ElementsAre("Day 0>11"));
}

TEST_F(Leaderboard, TheRecordIsStoredFromTheFirstLaunchWithItsNumbersAsKeys) {
    LaunchOn(2024, 5, 1, 10h);
    // Even without a score, the record is written with empty maps.
    Relaunch();
    EXPECT_EQ(app->machine.preferences->Committed().at("LD-KandrelLeaderBoardData"),
              R"({"YearToMonthToDayToHighestScore":{},"WeekIndexToHighestScore":{},"AllTimeHighestScore":0})");

    // Days nest under months and years, with numbers turned into text keys. Weeks sit in one flat
    // map under a running index, which lets a week span two years.
    Submit(120);
    Relaunch();
    EXPECT_EQ(app->machine.preferences->Committed().at("LD-KandrelLeaderBoardData"),
              R"({"YearToMonthToDayToHighestScore":{"2024":{"5":{"1":120}}},"WeekIndexToHighestScore":{"105572":120},)"
              R"("AllTimeHighestScore":120})");
}

} // namespace
} // namespace Kandrel
