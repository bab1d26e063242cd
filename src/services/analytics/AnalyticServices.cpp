/*
 * Queues tracked events and fires them one by one as `EventTrackedSignal`. Before `Start`, `Track`
 * only stores events. `Start` adds the launch event, fills in the user properties and then
 * releases the queue, so the first event delivered also carries the properties changed until then.
 * After that, `Track` delivers at once unless a delivery is already running.
 */
#include "services/analytics/AnalyticServices.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "foundation/utilities/StringExtension.h"
#include "services/analytics/AnalyticEvents.h"

namespace Services {

std::string EventExtension::ToSnakeCase(const AnyEvent& event) {
    return StringExtension::ToSnakeCase(event.Type().name);
}

void AnalyticServices::Start() {
    if (started)
        return;
    // `InstallId` stores the install date along with a new id, so `FillInstallProperties` finds a
    // date even on the first launch. `IsFirstLaunch` uses up its flag when asked, which is one
    // reason why `Start` must not run twice.
    Track(GameLaunched{.InstallId = deviceInfo.InstallId(), .FirstLaunch = deviceInfo.IsFirstLaunch()});
    deviceInfo.ScrapeDeviceData();
    FillDeviceProperties();
    FillInstallProperties();
    // Subscribed after the properties are filled; from here on a new user id is also fired as a
    // signal of its own.
    userProperties.PropertyChanged.Subscribe(*this,
                                             [this](const Services::UserProperties& sender, const std::string& name) {
                                                 if (name == "UserId")
                                                     signalBus.Fire(SetUserIdSignal{sender.UserId.Get()});
                                             });
    started = true;
    DeliverWaiting();
}

// Has to follow `ScrapeDeviceData`, which sets the platform.
void AnalyticServices::FillDeviceProperties() {
    const DeviceFacts& facts = CurrentDevice().system.Facts();
    userProperties.DeviceLanguage.Set(deviceInfo.Language);
    userProperties.DeviceLocale.Set(facts.language);
    userProperties.DeviceCountry.Set(deviceInfo.Country);
    userProperties.DeviceModel.Set(facts.model);
    userProperties.DeviceMake.Set(deviceInfo.Make);
    userProperties.DeviceFamily.Set(deviceInfo.Family);
    userProperties.DeviceVendorId.Set(deviceInfo.AndroidId);
    userProperties.DeviceAdvertisingId.Set(deviceInfo.Gaid);
    userProperties.PlatformName.Set(deviceInfo.Platform);
    userProperties.PlatformVersion.Set(deviceInfo.OSVersion);
    userProperties.GameVersionName.Set(deviceInfo.GameVersion);
    userProperties.GameVersionCode.Set(deviceInfo.GameBuildNumber);
    userProperties.GameBundleId.Set(deviceInfo.BundleId);
    userProperties.GameIsTestflight.Set(deviceInfo.IsTestflightBuild);
    // No store installs the desktop build.
    userProperties.GameInstallMode.Set("unknown");
}

void AnalyticServices::FillInstallProperties() {
    using namespace std::chrono;
    userProperties.InstallId.Set(deviceInfo.InstallId());
    // Without a readable date the three properties below stay unset.
    const std::optional<DateTime> installed = deviceInfo.InstallDate();
    if (!installed)
        return;
    const year_month_day date = installed->YearMonthDay();
    // 5 March 2024 becomes "20240305".
    userProperties.InstallDate.Set(
        fmt::format("{:04}{:02}{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day())));
    userProperties.InstallTimestamp.Set(duration<double, std::milli>(installed->sinceEpoch).count());
    // Whole days, cut off: 47 hours after the install gives 1.
    userProperties.InstallAge.Set(static_cast<int>(duration_cast<days>(Calendar::UtcNow() - *installed).count()));
}

void AnalyticServices::Track(AnyEvent event) {
    waiting.push_back(std::move(event));
    if (started)
        DeliverWaiting();
}

// An event that is tracked from inside a handler waits its turn, so that all trackers see one order.
void AnalyticServices::DeliverWaiting() {
    // A nested call returns here, and the outer loop picks up the event that was just appended.
    if (std::exchange(isDelivering, true))
        return;
    for (; !waiting.empty(); waiting.pop_front()) {
        EventTrackedSignal signal{waiting.front()};
        // Changes go out once. With three events waiting and five changed properties, the first
        // signal carries all five and the next two none, unless a handler changes something in
        // between.
        if (!userProperties.ChangedProps.empty())
            signal.ChangedProps = std::exchange(userProperties.ChangedProps, {});
        // An exception that got past this point would leave `isDelivering` set, and later events
        // would pile up undelivered.
        Log::Guard([&] { signalBus.Fire(signal); });
    }
    isDelivering = false;
}

} // namespace Services
