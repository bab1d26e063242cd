#include "services/analytics/DeviceInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "services/config/Util.h"

namespace Services {
namespace {

/// At once, so that a crash does not count the install twice. A full disk is no reason not to start.
void Commit(Preferences& preferences) {
    Log::Guard([&] { preferences.Commit(); });
}

} // namespace

std::string DeviceInfo::InstallId() {
    Preferences& preferences = CurrentDevice().preferences;
    if (const std::optional<std::string> stored = preferences.GetString(InstallIdKey))
        return *stored;
    std::string id = Random::Current().NewGuid().ToText();
    preferences.SetString(InstallIdKey, id);
    preferences.SetString(InstallDateKey, Util::ToInvariantText(Calendar::UtcNow()));
    Commit(preferences);
    return id;
}

std::optional<DateTime> DeviceInfo::InstallDate() const {
    return Util::ParseInvariantText(CurrentDevice().preferences.GetString(InstallDateKey).value_or(""));
}

bool DeviceInfo::IsFirstLaunch() {
    Preferences& preferences = CurrentDevice().preferences;
    if (preferences.HasKey(FirstLaunchKey))
        return false;
    preferences.SetString(FirstLaunchKey, "1");
    Commit(preferences);
    return true;
}

} // namespace Services
