#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Calendar.h"
#include "engine/core/Describe.h"
#include "engine/core/Owner.h"

namespace Platform {

enum class NotificationPermission { NotRequested, RequestPending, Allowed, Denied };
BOOST_DESCRIBE_ENUM(NotificationPermission, NotRequested, RequestPending, Allowed, Denied)

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;

    DESCRIBE(NotificationChannel, (), Id, Name, Description)
};

struct LocalNotification {
    std::string ChannelId;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    Engine::DateTime FireTime;

    DESCRIBE(LocalNotification, (), ChannelId, Title, Text, SmallIcon, LargeIcon, FireTime)
};

/// The operating system's local notifications, which outlast the app.
class INotificationSdk {
public:
    virtual ~INotificationSdk() = default;

    virtual int ApiLevel() const = 0;
    virtual NotificationPermission Permission() const = 0;
    /// `answered` runs in a later frame, whatever the answer.
    virtual void RequestPermission(const Engine::Owner& owner, std::function<void()> answered) = 0;

    virtual void RegisterChannel(NotificationChannel channel) = 0;
    /// Dropped without the permission, or for a channel that is not registered.
    virtual void Schedule(LocalNotification notification) = 0;
    virtual void CancelAll() = 0;
    /// The notification whose tap started this run of the app.
    virtual std::optional<LocalNotification> OpenedBy() const = 0;
};

} // namespace Platform
