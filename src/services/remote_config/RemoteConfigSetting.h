#pragma once

#include "engine/assets/Asset.h"
#include "services/config/AdId.h"
#include "services/remote_config/IRemoteConfig.h"

namespace Services {

namespace RemoteConfigKey {
inline constexpr std::string_view EnableBannerAD = "enable_banner_ad";
inline constexpr std::string_view EnableInterstitialAD = "enable_interstitial_ad";
inline constexpr std::string_view EnableMrecAD = "enable_mrec_ad";
inline constexpr std::string_view EnableAoaAD = "enable_aoa_ad";
inline constexpr std::string_view EnableRewardedAD = "enable_rewarded_ad";
inline constexpr std::string_view EnableRewardedInterstitialAD = "enable_rewarded_interstitial_ad";
inline constexpr std::string_view EnableNativeAD = "enable_native_ad";
inline constexpr std::string_view IntervalLoadAds = "interval_load_ads";
inline constexpr std::string_view MinPauseSecondToShowAoaAD = "min_pause_second_to_show_aoa_ad";
inline constexpr std::string_view AoaStartSession = "aoa_start_session";
inline constexpr std::string_view InterstitialADInterval = "interstitial_ad_interval";
inline constexpr std::string_view InterstitialADStartLevel = "interstitial_ad_start_level";
inline constexpr std::string_view InterstitialAdActivePlacements = "interstitial_ad_active_placements";
inline constexpr std::string_view DelayFirstIntersADInterval = "delay_first_inters_ad_interval";
inline constexpr std::string_view DelayFirstIntersNewSession = "delay_first_inters_new_session";
inline constexpr std::string_view ResetInterAdIntervalAfterRewardAd = "reset_inter_ad_interval_after_reward_ad";
inline constexpr std::string_view EnableUmp = "enable_ump";
} // namespace RemoteConfigKey

struct RemoteConfig {
    RemoteConfig() = default;
    /// The same mapping and default on both platforms.
    RemoteConfig(std::string key, const std::string& mapping, const std::string& defaultValue)
        : key(std::move(key)), mapping(mapping, mapping), defaultValue(defaultValue, defaultValue) {}

    /// What the game asks for.
    std::string key;
    /// What the back end calls it.
    AdId mapping;
    AdId defaultValue;

    DESCRIBE(RemoteConfig, (), key, mapping, defaultValue)
};

/// Every remote key of the ad layer with its default. A list in the asset replaces the one that the code starts with.
class RemoteConfigSetting final : public Asset {
public:
    static constexpr std::string_view ResourcePath = "GameConfigs/RemoteConfigSetting";

    RemoteConfigSetting();

    /// The first row of that key, in the order of the lists. Without one, an error is logged and the result is null.
    const RemoteConfig* GetRemoteConfig(std::string_view key) const;

    std::vector<RemoteConfig> AdsRemoteConfigs;
    std::vector<RemoteConfig> MiscRemoteConfigs;
    std::vector<RemoteConfig> GameRemoteConfigs;

    DESCRIBE(RemoteConfigSetting, (Asset), AdsRemoteConfigs, MiscRemoteConfigs, GameRemoteConfigs)
};

/// A key without a row, and a default that does not parse, log an error and read as zero, false or the empty text.
namespace RemoteConfigHelpers {

int GetIntDefaultValue(const RemoteConfig& row);
bool GetBoolDefaultValue(const RemoteConfig& row);
float GetFloatDefaultValue(const RemoteConfig& row);

int GetIntDefaultValue(const RemoteConfigSetting& setting, std::string_view key);
bool GetBoolDefaultValue(const RemoteConfigSetting& setting, std::string_view key);
float GetFloatDefaultValue(const RemoteConfigSetting& setting, std::string_view key);
std::string GetStringDefaultValue(const RemoteConfigSetting& setting, std::string_view key);

int GetIntRemoteValue(const IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting, std::string_view key);
bool GetBoolRemoteValue(const IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting, std::string_view key);
float GetFloatRemoteValue(const IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting, std::string_view key);
std::string GetStringRemoteValue(const IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                 std::string_view key);

} // namespace RemoteConfigHelpers
} // namespace Services
