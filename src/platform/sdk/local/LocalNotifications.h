#pragma once

#include <filesystem>
#include <vector>

#include "platform/Prelude.h"
#include "platform/sdk/INotificationSdk.h"

namespace Platform {

/// Keeps what a phone would in "notifications.json" in the data folder. Nothing pops up on the desktop.
class LocalNotifications final : public Owner, public INotificationSdk {
public:
    /// The file. Edit `Permission` to refuse notifications, or `Tapped` to start the next run from one.
    struct State {
        NotificationPermission Permission = NotificationPermission::NotRequested;
        std::vector<NotificationChannel> Channels;
        std::vector<LocalNotification> Scheduled;
        std::optional<LocalNotification> Tapped;

        DESCRIBE(State, (), Permission, Channels, Scheduled, Tapped)
    };

    /// Far above what the game schedules, a few kilobytes.
    static constexpr std::uintmax_t maxBytes = 4 << 20;

    explicit LocalNotifications(const std::filesystem::path& dataFolder);

    int ApiLevel() const override { return 33; }
    NotificationPermission Permission() const override { return state.Permission; }
    /// Granted, unless it was once denied.
    void RequestPermission(const Owner& owner, std::function<void()> answered) override;
    void RegisterChannel(NotificationChannel channel) override;
    void Schedule(LocalNotification notification) override;
    void CancelAll() override;
    std::optional<LocalNotification> OpenedBy() const override { return openedBy; }

    const std::vector<LocalNotification>& Scheduled() const { return state.Scheduled; }
    /// The next run is opened by that scheduled notification.
    void Tap(std::size_t index);

private:
    void Save() const;

    std::filesystem::path file;
    State state;
    std::optional<LocalNotification> openedBy;

    DESCRIBE(LocalNotifications, (INotificationSdk))
};

} // namespace Platform
