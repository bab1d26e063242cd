/*
 * Checks the texts made from durations and the timers that count down to an end. The text
 * functions are compared with fixed results, while the timers run in a simulated app whose clock
 * is moved by frames, by calendar skips or by a signal that reports time spent in the background.
 * Callbacks collect the reported seconds and count the ends.
 */
#include <gmock/gmock.h>

#include "foundation/application/ApplicationSignals.h"
#include "screenflow/utilities/Countdowns.h"
#include "screenflow/utilities/FormatNumberHelper.h"
#include "support/FoundationApp.h"

using namespace Brevant;
using namespace Brevant::FormatNumberHelper;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

TEST(FormatNumberHelperTest, NamesTheLargestUnits) {
    // Units are cut off, not rounded: 150 seconds give 2 minutes, 119 seconds 1 minute and 50
    // hours 2 days. 173 hours are 7 * 24 + 5, hence 07d05h.
    const std::pair<std::string, const char*> cases[] = {
        {ConvertToTimeElapsed(0), "0 minutes ago"},
        {ConvertToTimeElapsed(30), "0 minute ago"},
        {ConvertToTimeElapsed(150), "2 minutes ago"},
        {ConvertToTimeElapsed(3600), "1 hour ago"},
        {ConvertToTimeElapsed(172'800), "2 days ago"},
        {ToTimeString(173h), "07d05h"},
        {ToTimeString(5h + 9min, false, true), "05h 09m"},
        {ToTimeString(9min + 30s, true), "09:30"},
        {ToTimeString(24h, true, true), "01: 00"},
        {ToShortTimeString(0s), "0 second"},
        {ToShortTimeString(119s), "1 minute"},
        {ToShortTimeString(50h), "2 days"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(FormatNumberHelperTest, ShowsTheTimeThatRemainsAndZerosAfterTheEnd) {
    // Times are in milliseconds with the present at 1000. The first end leaves 26 hours and 62
    // seconds: one label drops the full day and shows 02, the next keeps 26 hours, the last splits
    // off 01d.
    const auto shown = [](std::int64_t end) {
        TextBlock labels[3];
        SetTimeRemain(labels[0], 1000, end);
        SetTimeRemainWithHHMMSS(labels[1], 1000, end);
        SetTimeRemainWithDDHHMMSS(labels[2], 1000, end, "in ");
        return std::array{labels[0].text, labels[1].text, labels[2].text};
    };
    EXPECT_THAT(shown(26 * 3'600'000 + 63'000), ElementsAre("02:01:02", "26h:01m:02s", "in 01d:02h:01m:02s"));
    // Once the end has passed, the prefix is left out too.
    EXPECT_THAT(shown(-5000), ElementsAre("00:00:00", "00h:00m:00s", "00d:00h:00m:00s"));
}

class CountdownTest : public testing::Test {
protected:
    AutoCooldownTimer& Start(AutoCooldownTimer& timer, std::int64_t seconds) {
        return timer.CountDown(seconds, [this](std::int64_t left) { reports.push_back(left); }, [this] { ++ends; });
    }
    AutoCooldownTimer& Spawn() { return app.Get<AutoCooldownTimer::Factory>().Spawn(); }
    // Acts as if the app had regained focus after that many seconds.
    void ReturnAfter(double seconds) { app.Get<SignalBus>().Fire(UpdateTimeAfterFocusSignal{seconds}); }

    Testing::FoundationApp app;
    std::vector<std::int64_t> reports;
    int ends = 0;
};

TEST_F(CountdownTest, TheGlobalCountdownFollowsTheCalendarDownToZero) {
    GlobalCountDown::StartCountDown(90s);
    app.Skip(60);
    EXPECT_EQ(GlobalCountDown::TimeLeft(), 30s);
    // This skip goes 30 seconds past the end, and the time left stops at zero instead of turning
    // negative.
    app.Skip(60);
    EXPECT_EQ(GlobalCountDown::TimeLeft(), 0s);
}

TEST_F(CountdownTest, TicksFasterAsTheEndNearsAndReportsTwiceAtTheChange) {
    AutoCooldownTimer timer(app.Get<SignalBus>(), 1);
    // A limit belongs to the faster side: one second over 30 days still ticks daily, exactly 30
    // days hourly, and exactly one day each minute.
    EXPECT_EQ(timer.GetCycleByTime(30 * 86400 + 1), 86400);
    EXPECT_EQ(timer.GetCycleByTime(30 * 86400), 3600);
    EXPECT_EQ(timer.GetCycleByTime(86400), 60);
    // From 62 the first tick comes after a minute and reports 2. The timer then changes to a cycle
    // of one second and reports 2 again, then 1 and 0. The seconds left over in the run show that
    // nothing follows zero.
    Start(timer, 62);
    app.RunFor(65);
    EXPECT_THAT(reports, ElementsAre(62, 2, 2, 1, 0));
    EXPECT_EQ(ends, 1);
}

TEST_F(CountdownTest, TimeInTheBackgroundCountsAndNoMoreThanThat) {
    constexpr int fortyDays = 40 * 86400;
    AutoCooldownTimer& timer = Start(Spawn(), fortyDays);
    app.RunFor(2.5);
    // At 40 days the cycle is a day, so no tick came before this signal. Fractions don't count: 2
    // of the 2.5 seconds and 10 of the 10.9 make 12.
    ReturnAfter(10.9);
    EXPECT_THAT(reports, ElementsAre(fortyDays, fortyDays - 12));

    ReturnAfter(fortyDays);
    // The timer has already ended, so this signal must not end it again. The next Spawn gets the
    // same object back from the pool.
    ReturnAfter(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(&Spawn(), &timer);
}

TEST_F(CountdownTest, ACallbackMayDisposeOfItsTimer) {
    AutoCooldownTimer& timer = Spawn();
    // Disposing of the timer in the report of zero must suppress the end callback that would
    // follow.
    timer.CountDown(1, [&](std::int64_t left) { left == 0 ? timer.Dispose() : void(); }, [this] { ++ends; });
    app.RunFor(3);
    EXPECT_EQ(ends, 0);
}

} // namespace
