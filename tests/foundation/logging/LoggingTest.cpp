/*
 * Captured log lines show what the log service writes for each kind of call, and a clock moved by
 * hand shows how loading times are worked out.
 */
#include <gmock/gmock.h>

#include "foundation/logging/LoadingTimeTracker.h"
#include "foundation/logging/LogService.h"
#include "support/TestApp.h"

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LogService, WritesEachKindOfLine) {
    Testing::LogCapture log;
    LogService service;
    service.LogWithColor("plain");
    service.LogWithColor("violet", {0.5f, 0.25f, 1});
    service.Log("unwritten", LogLevel::EXCEPTION);
    EXPECT_THROW(service.Log("unwritten", LogLevel{}), std::out_of_range);
    // Colour channels are cut down, not rounded: 0.5 * 255 = 127.5 becomes 7F.
    EXPECT_THAT(log.Lines(), ElementsAre("<color=#FFFFFF>plain</color>", "<color=#7F3FFF>violet</color>"));

    service.Exception(std::make_exception_ptr(std::runtime_error("cause")), "context");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("context", HasSubstr("cause")));
}

TEST(LoadingTimeTracker, LeavesOutThePausesWithinAPhase) {
    Testing::TestApp app;
    // Starts and ends pair up by index. The pause from 1 to 9 is over before the phase begins at
    // 10, and the one from 11 to 12 lies inside it, so 3.5 - 1 = 2.5 seconds remain.
    LoadingTimeTracker::Current().StartPauseTime = {1, 11};
    LoadingTimeTracker::Current().EndPauseTime = {9, 12};
    app.Skip(10);
    LoadingTimeTracker::StartTrack(LoadTime::LoadScene);
    app.Skip(3.5);
    // Ending a phase twice, or one that never started, must add nothing to the report.
    for (const LoadTime phase : {LoadTime::LoadScene, LoadTime::LoadScene, LoadTime::Login})
        LoadingTimeTracker::EndTrack(phase);
    EXPECT_THAT(LoadingTimeTracker::GenReport(), ElementsAre(testing::Pair("loadscene", 2500)));
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre("LoadScene takes 2.5 10 -> 13.5, totalPauseTime=1"));
}

} // namespace
} // namespace Brevant
