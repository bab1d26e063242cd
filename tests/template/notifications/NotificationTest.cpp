/*
 * Tests how reminders are planned from two CSV tables, one with the schedule and one with the
 * texts. The fixture fills both tables before launch, and each test starts the app, sometimes
 * repeatedly, and reads the notifications that the local platform holds. Planned reminders and the
 * permission outlast a launch, so several tests depend on what an earlier start left behind. The
 * last test follows a tap on a notification into an analytics event.
 */
#include "platform/sdk/local/LocalNotifications.h"
#include "support/TemplateApp.h"
#include "template/notifications/LocalNotificationService.h"

namespace Kandrel {
namespace {

using namespace std::chrono_literals;

struct Notifications : Testing::TemplateTest {
    // Only the row "drawn" is marked RandomAble, so a schedule row with the title Random has one
    // possible outcome. The tables are set here and not after a launch, so a test can still
    // replace them before it calls Start.
    Notifications() {
        settings.files["Resources/BlueprintData/KandrelNotificationData.csv"] =
            "Id,Title,Body,RandomAble\nfixed,Hello,{a}{b} misses you,FALSE\ndrawn,Drawn,Drawn body,TRUE\n";
        SetSchedule("day,\"8,22\",\"24,0,0\",TRUE,Random,fixed\noff,\"-1,24\",\"1,0,0\",FALSE,Plain,{text}\n");
    }

    // Replaces the whole schedule and supplies the header, so callers pass only data rows, each
    // ending in a line break.
    void SetSchedule(const std::string& rows) {
        settings.files["Resources/BlueprintData/KandrelNotification.csv"] =
            "Id,HourRangeShow,TimeToShow,RandomAble,Title,Body\n" + rows;
    }
    void Start() {
        Launch();
        app->Step(5);
    }
    const std::vector<Platform::LocalNotification>& Scheduled() {
        return Get<Platform::LocalNotifications>().Scheduled();
    }
};

TEST_F(Notifications, EachLaunchReplacesTheRemindersThatFallInsideTheirWindow) {
    settings.calendar.utcOffset = 2h;
    // The reminder fires 24 hours after launch, at the same local time. 8:59 and 22:10 fall
    // outside the window from 8 to 22, while 9:00 and 21:59 fall inside. The count never reaches
    // 2, and drops to 0 at 22:10, because each launch removes the earlier reminder.
    for (const auto& [localTime, count] :
         {std::pair(20h + 30min, 1u), {9h, 1u}, {22h + 10min, 0u}, {21h + 59min, 1u}, {8h + 59min, 0u}}) {
        // The calendar takes UTC, so the two-hour offset is subtracted: 20:30 local time is 18:30
        // UTC.
        settings.calendar.startUtc = DateTime::From(2024, 5, 1, localTime - 2h);
        Start();
        EXPECT_EQ(Scheduled().size(), count) << localTime.count();
    }
}

TEST_F(Notifications, TextsComeFromTheTextTableExceptForACustomReminder) {
    Start();
    Get<NotificationMappingHelper>().ReplacementCustoms["b"] = " {really}";
    // The first set-up ran during launch with the old replacements, so it has to run again for the
    // new text to be used. The braces in " {really}" are not expanded a second time.
    Get<INotificationService>().SetUpNotification();
    // The given 3 hours override the 1 hour in the table, and the body keeps {text} as written.
    // The unknown id on the next line schedules nothing.
    Get<INotificationService>().SetupCustomNotification("off", 3h);
    Get<INotificationService>().SetupCustomNotification("unknown");

    ASSERT_EQ(Scheduled().size(), 2u);
    EXPECT_EQ(Scheduled()[0].Title, "Drawn");
    EXPECT_EQ(Scheduled()[0].Text, "Quillaro {really} misses you");
    EXPECT_EQ(Scheduled()[0].FireTime, Calendar::Now() + 24h);
    EXPECT_EQ(Scheduled()[1].Text, "{text}");
    EXPECT_EQ(Scheduled()[1].FireTime, Calendar::Now() + 3h);
}

TEST_F(Notifications, AFaultyRowEndsTheSetUpAndTheLogSaysWhy) {
    // A missing text keeps even the good row before it from being scheduled. A malformed time or
    // hour range stops the set-up only at its own row, so the good one remains.
    for (const auto& [row, reason, kept] : {std::tuple("bad,\"8,22\",\"1,0,0\",TRUE,lost,fixed", "lost", 0u),
                                            {"bad,\"8,22\",1,TRUE,fixed,fixed", "TimeToShow", 1u},
                                            {"bad,8,\"1,0,0\",TRUE,fixed,fixed", "HourRangeShow", 1u}}) {
        SetSchedule(fmt::format("good,\"8,22\",\"1,0,0\",TRUE,fixed,fixed\n{}\n", row));
        Start();
        EXPECT_THAT(app->log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(reason)));
        EXPECT_EQ(Scheduled().size(), kept) << reason;
    }
}

TEST_F(Notifications, ARefusedPermissionStaysRefusedAndADamagedFileIsIgnored) {
    // With a stored refusal the service still initializes but schedules nothing. The torn file
    // below counts as no stored state, so the reminder is planned again.
    dataFolder.Write("notifications.json", R"({"Permission":3})");
    Start();
    EXPECT_TRUE(Get<INotificationService>().IsInitialized());
    EXPECT_TRUE(Scheduled().empty());

    dataFolder.Write("notifications.json", "{torn");
    Start();
    EXPECT_EQ(Scheduled().size(), 1u);
}

TEST_F(Notifications, OnlyTheLaunchFromATapIsReported) {
    std::vector<std::string> reports;
    // The subscription is made during installation, so it is in place before the launch can send
    // its event. The list lives outside the app and collects across launches.
    settings.install = [&](Container& container) {
        container.Resolve<SignalBus>().Subscribe<EventTrackedSignal>(container, [&](const EventTrackedSignal& signal) {
            const auto* event = signal.TrackedEvent.As<CustomEvent>();
            if (event && event->EventName == "LocalNotificationOpened")
                reports.push_back(ToText(event->EventProperties.value().at("Drawn").View()));
        });
    };
    Start();
    Get<Platform::LocalNotifications>().Tap(0);
    // The first start after the tap reports it. The second adds nothing, so the list still has one
    // entry.
    for (int launch = 0; launch < 2; ++launch) {
        Start();
        app->RunFor(1);
        EXPECT_THAT(reports, testing::ElementsAre("QuillaroQuillaro misses you"));
    }
}

} // namespace
} // namespace Kandrel
