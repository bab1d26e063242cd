/*
 * Turns the rows of the schedule table into reminders once the tables have loaded, in a fixed
 * order: permission, channel, opened-by check, then the set-up that cancels and schedules anew.
 * The base class picks the rows, draws and localizes their texts and tests the fire hour; the
 * Android class at the end passes the outcome to the sdk. The flag isInitialized links the two
 * halves: SetUpNotification does nothing until InitNotification has set it.
 */
#include "template/notifications/LocalNotificationService.h"

#include "blueprints/loading/BlueprintSignals.h"
#include "engine/core/Log.h"
#include "foundation/collections/ListExtension.h"
#include "foundation/config/GameVersion.h"
#include "template/utilities/KandrelUtilities.h"

namespace Kandrel {

namespace {

// Inside ScheduleAll the exception ends in the log; through SetupCustomNotification it reaches the
// caller.
void Require(const KandrelNotificationRecord& record, bool condition, std::string_view what) {
    if (!condition)
        throw std::invalid_argument(fmt::format("The row '{}' needs {}", record.Id, what));
}

// Entries past the third are ignored, and large ones carry over: {0, 90, 0} gives an hour and a
// half.
TimeSpan DelayOf(const KandrelNotificationRecord& record) {
    using namespace std::chrono;
    const std::vector<int>& time = record.TimeToShow;
    Require(record, time.size() >= 3, "hours, minutes and seconds in TimeToShow");
    return hours(time[0]) + minutes(time[1]) + seconds(time[2]);
}

} // namespace

// Splits off whole days first, so the hours stay below 24: 26 h 5 min 3 s becomes "1.02:05:03",
// and 5 min becomes "00:05:00" without a day part. Fractions of a second are dropped.
std::string FormatDelay(TimeSpan delay) {
    using namespace std::chrono;
    const days wholeDays = floor<days>(delay);
    const hh_mm_ss rest(floor<seconds>(delay - wholeDays));
    return fmt::format("{}{:02}:{:02}:{:02}", wholeDays.count() ? fmt::format("{}.", wholeDays.count()) : "",
                       rest.hours().count(), rest.minutes().count(), rest.seconds().count());
}

Task<std::string> NotificationMappingHelper::GetFormatString(std::string input) const {
    std::string text = co_await LocalizationHelper::GetLocalizationString(LocalizationTableCollection, input);
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos)
            break;
        // With "Play {name} now", open is 5 and close is 10, so 6 characters go, braces included.
        const std::size_t length = close - open + 1;
        const std::string replacement = GetReplacement(text.substr(open, length));
        text.replace(open, length, replacement);
        // Continues behind the inserted text, so braces in a replacement are not expanded in turn
        // and cannot keep the loop running.
        open += replacement.size();
    }
    co_return text;
}

std::string NotificationMappingHelper::GetReplacement(std::string id) const {
    std::erase_if(id, [](char c) { return c == '{' || c == '}'; });
    return ReplacementCustoms.contains(id) ? ReplacementCustoms.at(id) : std::string(GameVersion::ProductName);
}

BaseLocalNotificationService::BaseLocalNotificationService(SignalBus& signalBus, KandrelNotificationBlueprint& schedule,
                                                           KandrelNotificationDataBlueprint& texts, ILogService& log,
                                                           IAnalyticServices& analytics,
                                                           NotificationMappingHelper& mapping)
    : ChannelName(GameVersion::ProductName), ChannelDescription(GameVersion::ProductName), log(log), schedule(schedule),
      texts(texts), analytics(analytics), mapping(mapping) {
    // Each firing of the signal repeats the whole start, permission check included.
    signalBus.Subscribe<LoadBlueprintDataSucceedSignal>(*this, &BaseLocalNotificationService::OnLoadBlueprintSuccess);
}

Task<> BaseLocalNotificationService::OnLoadBlueprintSuccess() {
    co_await InitNotification();
    SetUpNotification();
}

Task<> BaseLocalNotificationService::InitNotification() {
    co_await CheckPermission();
    RegisterNotification();
    // Not awaited, so the flag below does not wait for the frame that the Android check lets pass.
    CheckOpenedByNotification();
    isInitialized = true;
}

void BaseLocalNotificationService::SetUpNotification() {
    if (!isInitialized)
        return;
    setUp.Reset();
    ScheduleAll(setUp);
}

// SetUpNotification does not await this task, so failures are caught and logged here.
Task<> BaseLocalNotificationService::ScheduleAll(Scope&) {
    try {
        CancelNotification();
        // Points at rows in the table instead of copying them, so the table has to stay unchanged
        // until the second loop is done.
        std::vector<std::pair<const KandrelNotificationRecord*, NotificationContent>> reminders;
        for (const auto& [id, row] : schedule) {
            if (row.RandomAble)
                reminders.emplace_back(&row, co_await PrepareRemind(row));
        }
        // By now the old reminders are cancelled. A row with a short TimeToShow or HourRangeShow
        // throws here: the rows before it stay scheduled, the ones after it are skipped.
        for (const auto& [row, content] : reminders)
            ScheduleNotification(*row, DelayOf(*row), content);
    } catch (const std::exception& error) {
        log.Error(fmt::format("Setting up the notifications failed: {}", error.what()));
    }
}

Task<NotificationContent> BaseLocalNotificationService::PrepareRemind(KandrelNotificationRecord record) {
    std::vector<KandrelNotificationDataRecord> candidates;
    for (const auto& [id, row] : texts) {
        if (row.RandomAble)
            candidates.push_back(row);
    }
    if (candidates.empty())
        log.Warning("There is no item can random in " + ShortNameOf(typeid(texts)) + ", ignore random");
    // Drawn once per call: when Title and Body both say "Random", they come from the same text
    // row. Without candidates an empty record is used.
    const auto drawn = candidates.empty() ? KandrelNotificationDataRecord() : ListExtension::PickRandom(candidates);
    const auto rowOf = [&](const std::string& id) { return id == "Random" ? drawn : texts.GetDataById(id); };

    co_return NotificationContent{co_await mapping.GetFormatString(rowOf(record.Title).Title),
                                  co_await mapping.GetFormatString(rowOf(record.Body).Body)};
}

void BaseLocalNotificationService::ScheduleNotification(const KandrelNotificationRecord& record, TimeSpan delayTime,
                                                        std::optional<NotificationContent> content) {
    const DateTime fire = Calendar::Now() + delayTime;
    log.Log(fmt::format("olvlog: Notification Schedule: {0} - {1} - {2}", record.Title, record.Body, fire.ToText()));

    Require(record, record.HourRangeShow.size() >= 2, "two hours in HourRangeShow");
    const auto hour = std::chrono::floor<std::chrono::hours>(fire.TimeOfDay()).count();
    // Both bounds are exclusive and compare whole hours: with {8, 21} a fire time of 9:00 or 20:59
    // passes, while 8:30 and 21:00 send nothing. The first hour has to be the lower one, since no
    // hour is above 22 and below 6.
    if (record.HourRangeShow[0] < hour && hour < record.HourRangeShow[1])
        SendNotification(content ? content->Title : record.Title, content ? content->Body : record.Body, fire,
                         delayTime);
}

void BaseLocalNotificationService::SetupCustomNotification(const std::string& notificationId,
                                                           std::optional<TimeSpan> delayTime) {
    if (!schedule.contains(notificationId))
        return;
    const KandrelNotificationRecord& row = schedule.GetDataById(notificationId);
    // A delay that is passed wins, even zero, and TimeToShow is then not read.
    ScheduleNotification(row, delayTime ? *delayTime : DelayOf(row));
}

void BaseLocalNotificationService::TrackEventClick(const NotificationContent& content) {
    analytics.Track(CustomEvent{.EventName = "LocalNotificationOpened",
                                .EventProperties = ValueMap{{content.Title, Box(content.Body)}}});
    log.Log("olvlog: Notification Opened: " + content.Title + " - " + content.Body);
}

Task<> AndroidLocalNotificationService::CheckPermission() {
    using enum Platform::NotificationPermission;
    constexpr int lastLevelWithoutRequest = 27;
    if (sdk->ApiLevel() > lastLevelWithoutRequest && sdk->Permission() != Allowed) {
        const CompletionSource<> answer;
        sdk->RequestPermission(*this, [answer] { answer.SetResult(); });
        log.Log("olvlog: Notification RequestPermission: ");
        co_await answer.GetTask();
    }
    // Settled means answered, not granted. It is only logged: InitNotification goes on either way.
    const bool settled = sdk->Permission() != NotRequested && sdk->Permission() != RequestPending;
    log.Log(fmt::format("olvlog: Notification CheckPermission: {0}", settled));
}

Task<> AndroidLocalNotificationService::CheckOpenedByNotification() {
    co_await NextFrame();
    if (const auto opener = sdk->OpenedBy())
        TrackEventClick({opener->Title, opener->Text});
}

void AndroidLocalNotificationService::SendNotification(const std::string& title, const std::string& body,
                                                       DateTime fireTime, TimeSpan delayTime) {
    log.Log(fmt::format("olvlog: Notification SendNotification: {0} - {1} - {2} - {3}", title, body, fireTime.ToText(),
                        FormatDelay(delayTime)));
    // The sdk gets the absolute fire time; the delay serves only the log line above.
    sdk->Schedule({ChannelId, title, body, SmallIcon, LargeIcon, fireTime});
}

} // namespace Kandrel
