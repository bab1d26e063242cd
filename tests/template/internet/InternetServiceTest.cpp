/*
 * Tests the internet service against a local HTTP server whose reply each test can change, and
 * against a simulated network switch. Before launch the fixture points the world time
 * configuration at that server and sets the local zone to UTC+1. The tests cover detection of a
 * lost network, conversion of the server's times, the result of failed requests and the counting
 * of days.
 */
#include "template/internet/InternetService.h"

#include "support/LoopbackServer.h"
#include "support/TemplateApp.h"

namespace Kandrel {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class Internet : public Testing::TemplateTest {
protected:
    void SetUp() override {
        settings.calendar.utcOffset = 60min;
        settings.files["Resources/GameConfigs/WorldTimeConfig.yaml"] =
            "{type: WorldTimeConfig, WorldTimeAPIUrl: '" + server.Url("/api") + "'}";
        Launch();
    }

    InternetService& Service() { return Get<InternetService>(); }

    // Declared before the server so that it exists before the handler can read it and outlives the
    // server on destruction. It is atomic because the handler may run on another thread while a
    // test changes it.
    std::atomic<const char*> answer =
        R"({"datetime": "2030-01-02T08:00:00.123456-04:00", "utc_datetime": "2030-01-02T12:00:01Z", "week": 1})";
    Testing::LoopbackServer server{[this](const httplib::Request& request, httplib::Response& response) {
        // Only /api/ip succeeds, so the service has to append /ip to the configured address. A
        // null answer stands for a server error.
        response.status = answer && request.path == "/api/ip" ? 200 : 500;
        response.set_content(answer ? answer.load() : "", "application/json");
    }};
};

TEST_F(Internet, NoticesALostNetworkWithinTwoSecondsEvenWhileTheGameStandsStill) {
    Clock::Current().TimeScale = 0;
    for (const bool isUp : {false, true}) {
        app->machine.system.SetNetworkReachable(isUp);
        // Right after the switch the service still reports the old state. It catches up within 2.1
        // seconds, although game time is stopped.
        EXPECT_NE(Service().IsInternetAvailable(), isUp);
        app->RunFor(2.1);
        EXPECT_EQ(Service().IsInternetAvailable(), isUp);
    }
}

TEST_F(Internet, WorldTimeComesAsLocalTime) {
    // 08:00 at -04:00 is 12:00 UTC, which is 13:00 in the local zone. The second call reads
    // utc_datetime instead, hence the extra second.
    EXPECT_EQ(app->Await(Service().GetCurrentTimeAsync()).ToText(), "2030-01-02T13:00:00.1234560+01:00");
    EXPECT_EQ(app->Await(Service().GetCurrentUTCTimeAsync()).ToText(), "2030-01-02T13:00:01.0000000+01:00");
    // What counts is a full 24 hours, not the calendar date. From 13:00 on the day before,
    // slightly more than 24 hours have passed, but from 14:00 only 23.
    EXPECT_TRUE(app->Await(Service().IsDifferentDay(DateTime::From(2030, 1, 1, 13h))));
    EXPECT_FALSE(app->Await(Service().IsDifferentDay(DateTime::From(2030, 1, 1, 14h))));
}

TEST_F(Internet, EveryFailureGivesTheEarliestDate) {
    struct Failure {
        const char* answer;
        bool isOnline;
        std::size_t errors;
    };
    // The number of logged errors depends on the failure: an unreadable date logs none, a broken
    // page or a server error one, and a missing network two. The returned value is the same in
    // each case.
    for (const Failure& failure :
         {Failure{R"({"datetime": "noon"})", true, 0}, {"<html>", true, 1}, {nullptr, true, 1}, {"{}", false, 2}}) {
        answer = failure.answer;
        app->machine.system.SetNetworkReachable(failure.isOnline);

        EXPECT_EQ(app->Await(Service().GetCurrentTimeAsync()), DateTime());
        EXPECT_EQ(app->log.TakeErrors(), std::vector<std::string>(failure.errors, "No internet!"));
    }
}

TEST(DayDifference, CountsWholeSpansOf24Hours) {
    const DateTime evening = DateTime::From(2024, 5, 1, 23h);
    // Partial days are dropped, so 47 hours count as 1, and a negative span gives 0 rather than
    // -2.
    const std::pair<TimeSpan, int> spans[] = {{23h + 59min, 0}, {24h, 1}, {47h, 1}, {48h, 2}, {-50h, 0}};
    for (const auto& [span, days] : spans)
        EXPECT_EQ(InternetService::ToTalDiffDay(evening, evening + span), days);
}

} // namespace
} // namespace Kandrel
