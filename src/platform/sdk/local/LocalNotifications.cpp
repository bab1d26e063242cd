/*
 * Holds permission, channels, scheduled notifications and the tapped one in a single `State`, read
 * once at construction and written back whole after changes. A tap is stored in one run and
 * becomes `openedBy` in the next.
 */
#include "platform/sdk/local/LocalNotifications.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/device/Files.h"

namespace Platform {

using enum NotificationPermission;

LocalNotifications::LocalNotifications(const std::filesystem::path& dataFolder)
    : file(dataFolder / "notifications.json") {
    // `state` is assigned only after parsing succeeds, so a missing or unreadable file leaves the
    // defaults.
    try {
        if (std::filesystem::exists(file))
            state = Json::Deserialize<State>(Files::Read(file));
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Ignoring {}: {}", file.string(), error.what()));
    }
    // Taken out and saved at once, so that one tap opens one run and not each later one.
    openedBy = std::exchange(state.Tapped, std::nullopt);
    if (openedBy)
        Save();
}

void LocalNotifications::RequestPermission(const Owner& owner, std::function<void()> answered) {
    // A stored refusal is left as it is, and `answered` is still called.
    if (state.Permission == NotRequested)
        state.Permission = RequestPending;
    After(
        *this, 0,
        [this, asker = owner.GetLifetime(), answered = std::move(answered)] {
            if (state.Permission == RequestPending) {
                state.Permission = Allowed;
                Save();
            }
            // The permission is settled even if the asker is gone by now; only its callback is
            // skipped.
            if (asker)
                answered();
        },
        TimeMode::Unscaled);
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    // Registering a known id replaces that channel instead of adding a second one.
    std::erase_if(state.Channels, [&](const NotificationChannel& known) { return known.Id == channel.Id; });
    state.Channels.push_back(std::move(channel));
    Save();
}

void LocalNotifications::Schedule(LocalNotification notification) {
    // Dropped without an error unless permission is granted and the channel was registered before.
    if (state.Permission != Allowed ||
        !std::ranges::count(state.Channels, notification.ChannelId, &NotificationChannel::Id))
        return;
    state.Scheduled.push_back(std::move(notification));
    Save();
}

void LocalNotifications::CancelAll() {
    state.Scheduled.clear();
    Save();
}

void LocalNotifications::Tap(std::size_t index) {
    // `at` throws for a bad index before anything has changed. The copy must come before the
    // erase.
    state.Tapped = state.Scheduled.at(index);
    state.Scheduled.erase(state.Scheduled.begin() + static_cast<std::ptrdiff_t>(index));
    Save();
}

void LocalNotifications::Save() const {
    try {
        Files::Write(file, Json::Serialize(state));
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

} // namespace Platform
