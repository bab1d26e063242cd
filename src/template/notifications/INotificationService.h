#pragma once

#include "engine/core/Calendar.h"
#include "engine/core/Task.h"
#include "foundation/logging/ILogService.h"
#include "template/Prelude.h"

namespace Kandrel {

/// Reminders that the operating system shows while the app is closed.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual bool IsInitialized() const = 0;
    /// Asks for the permission where that is needed, and ends when the player has answered.
    virtual Task<> CheckPermission() = 0;
    /// Replaces whatever is pending by the enabled rows of the schedule table, counted from now.
    virtual void SetUpNotification() = 0;
    virtual void CancelNotification() = 0;
    virtual void SendNotification(const std::string& title, const std::string& body, DateTime fireTime,
                                  TimeSpan delayTime) = 0;
    /// Schedules one row, enabled or not, with its title and body as they stand. An unknown id does nothing.
    virtual void SetupCustomNotification(const std::string& notificationId, std::optional<TimeSpan> delayTime = {}) = 0;
};

/// "[days.]hh:mm:ss".
std::string FormatDelay(TimeSpan delay);

/// For a build without notifications.
class DummyNotificationService final : public INotificationService {
public:
    explicit DummyNotificationService(ILogService& log) : log(log) {}

    bool IsInitialized() const override { return isInitialized; }
    Task<> CheckPermission() override { return {}; }
    void SetUpNotification() override {}
    void CancelNotification() override {}
    void SendNotification(const std::string&, const std::string&, DateTime, TimeSpan) override {}
    void SetupCustomNotification(const std::string& notificationId, std::optional<TimeSpan> delayTime = {}) override {
        log.Log(fmt::format("Notify: Id - {0}, delay - {1}", notificationId, delayTime ? FormatDelay(*delayTime) : ""));
    }

    bool isInitialized = false;

private:
    ILogService& log;

    DESCRIBE(DummyNotificationService, (INotificationService))
};

} // namespace Kandrel
