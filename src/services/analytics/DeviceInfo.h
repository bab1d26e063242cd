#pragma once

#include "engine/core/Calendar.h"
#include "services/Prelude.h"

namespace Services {

/// What the back ends are told about the device and the install. Of the facts only `Platform` is gathered.
class DeviceInfo {
public:
    static constexpr const char* Store = "unknown";
    static constexpr const char* InstallIdKey = "sdk.install_id";
    static constexpr const char* InstallDateKey = "sdk.install_date";
    static constexpr const char* FirstLaunchKey = "sdk.game_previously_lanched";

    /// Made, and stored with the date, at the first call on this device.
    std::string InstallId();
    /// UTC. None before the first `InstallId`, or when the stored text is no date.
    std::optional<DateTime> InstallDate() const;
    /// True only for the first call on this device.
    bool IsFirstLaunch();
    /// The back ends know this game as its Android build.
    void ScrapeDeviceData() { Platform = "Android"; }

    std::optional<std::string> BundleId, GameVersion, GameBuildNumber, Language, Country, OSVersion, Family, Make,
        Platform;
    std::optional<std::string> Gaid, AndroidId, Idfa, Idfv, ASHWID;
    std::optional<std::string> UWPAdvertisingId, UWPDeviceManufacturer, UWPLanguage, UWPCountry, UWPOSVersion,
        UWPFamily;
    bool IsTestflightBuild = false;
};

} // namespace Services
