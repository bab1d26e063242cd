/*
 * Splits local notifications into a base that decides what to schedule and when, and an Android
 * class that carries it out through the sdk. The base runs the whole sequence itself and reaches
 * the platform only through virtual methods, which do nothing by default. Texts pass through
 * NotificationMappingHelper on their way from the tables to NotificationContent. The tables, the
 * log, the analytics and the helper are held by reference and have to outlive the service.
 */
#pragma once

#include "engine/di/SignalBus.h"
#include "platform/sdk/INotificationSdk.h"
#include "services/analytics/IAnalyticServices.h"
#include "template/notifications/INotificationService.h"
#include "template/notifications/NotificationBlueprints.h"

namespace Kandrel {

// Carries finished texts on the way out, and those of the notification that opened the app on the
// way back in.
struct NotificationContent {
    std::string Title;
    std::string Body;
};

/// Fills in the placeholders of notification texts: names between braces.
class NotificationMappingHelper {
public:
    static constexpr const char* LocalizationTableCollection = "Notification";

    Task<std::string> GetFormatString(std::string input) const;
    /// The custom text of that name, braces aside; otherwise the app's name.
    std::string GetReplacement(std::string id) const;

    // Keys carry no braces: the entry "player" serves "{player}". While the map is empty, each
    // placeholder becomes the app's name.
    OrderedMap<std::string, std::string> ReplacementCustoms;
};

/// Schedules the reminders whenever the tables have loaded. A subclass talks to the operating system.
class BaseLocalNotificationService : public Owner, public INotificationService {
public:
    BaseLocalNotificationService(SignalBus& signalBus, KandrelNotificationBlueprint& schedule,
                                 KandrelNotificationDataBlueprint& texts, ILogService& log,
                                 IAnalyticServices& analytics, NotificationMappingHelper& mapping);

    bool IsInitialized() const override { return isInitialized; }
    Task<> CheckPermission() override { return {}; }
    void SetUpNotification() override;
    void CancelNotification() override {}
    void SendNotification(const std::string&, const std::string&, DateTime, TimeSpan) override {}
    void SetupCustomNotification(const std::string& notificationId, std::optional<TimeSpan> delayTime = {}) override;

    Task<> InitNotification();
    Task<NotificationContent> PrepareRemind(KandrelNotificationRecord record);
    /// Sends only when the hour of the fire time lies inside the row's window.
    void ScheduleNotification(const KandrelNotificationRecord& record, TimeSpan delayTime,
                              std::optional<NotificationContent> content = {});
    void TrackEventClick(const NotificationContent& content);

    // Goes both into the channel and into each notification, so the two match. A change after
    // RegisterNotification would send to an id that was not registered there.
    std::string ChannelId = "default_channel_id";
    std::string ChannelName;
    std::string ChannelDescription;
    std::string SmallIcon = "icon_0";
    std::string LargeIcon = "icon_1";

protected:
    // Runs after the permission check and before the first set-up, so that the channel exists when
    // reminders are sent.
    virtual void RegisterNotification() {}
    virtual Task<> CheckOpenedByNotification() { return {}; }

    ILogService& log;

private:
    Task<> OnLoadBlueprintSuccess();
    Task<> ScheduleAll(Scope& scope);

    const KandrelNotificationBlueprint& schedule;
    const KandrelNotificationDataBlueprint& texts;
    IAnalyticServices& analytics;
    NotificationMappingHelper& mapping;
    // Set at the end of InitNotification and never cleared, so it stays true when the tables load
    // again.
    bool isInitialized = false;
    Scope setUp;

    DESCRIBE(BaseLocalNotificationService, (INotificationService))
};

class AndroidLocalNotificationService final : public BaseLocalNotificationService {
public:
    using BaseLocalNotificationService::BaseLocalNotificationService;

    Task<> CheckPermission() override;
    void CancelNotification() override { sdk->CancelAll(); }
    void SendNotification(const std::string& title, const std::string& body, DateTime fireTime,
                          TimeSpan delayTime) override;

private:
    void RegisterNotification() override { sdk->RegisterChannel({ChannelId, ChannelName, ChannelDescription}); }
    Task<> CheckOpenedByNotification() override;

    Injected<Platform::INotificationSdk> sdk;

    DESCRIBE(AndroidLocalNotificationService, (BaseLocalNotificationService), sdk)
};

} // namespace Kandrel
