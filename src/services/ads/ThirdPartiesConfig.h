/*
 * Holds the unit ids and switches of the ad networks as plain data, gathered in one asset.
 * `ThirdPartiesConfig` contains `AdSettings`, which holds one settings struct per network with an
 * enable flag beside it. Those structs share the ids of named placements through
 * `AdNetworkSettings`. AdMob's app values also live in a second asset, so `AdMobAppSettings` is a
 * base of both `AdMobSettings` and `AdMobSdkSettings` and can be copied across as one part.
 */
#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdTypes.h"
#include "services/config/AdId.h"

namespace Services {

using Dictionary_AdPlacement_AdId = SerializableDictionary<AdPlacement, AdId>;
using Dictionary_AdViewPosition_AdId = SerializableDictionary<AdViewPosition, AdId>;

/// The unit ids of a network's named placements. The preloader keeps these loaded.
struct AdNetworkSettings {
    Dictionary_AdPlacement_AdId CustomBannerAdIds;
    Dictionary_AdPlacement_AdId CustomInterstitialAdIds;
    Dictionary_AdPlacement_AdId CustomRewardedAdIds;

    DESCRIBE(AdNetworkSettings, (), CustomBannerAdIds, CustomInterstitialAdIds, CustomRewardedAdIds)
};

struct AmazonApplovinSetting {
    bool EnableTesting = true;
    bool EnableLogging = true;
    bool UseGeoLocation = true;
    std::string AppId;
    AdId AmazonBannerAdId;
    AdId AmazonMRecAdId;
    AdId AmazonInterstitialAdId;
    AdId AmazonRewardedAdId;

    DESCRIBE(AmazonApplovinSetting, (), EnableTesting, EnableLogging, UseGeoLocation, AppId, AmazonBannerAdId,
             AmazonMRecAdId, AmazonInterstitialAdId, AmazonRewardedAdId)
};

struct AppLovinSettings : AdNetworkSettings {
    bool mEnableAPS = false;
    // The type is written with its namespace because the member takes the same name, which would
    // otherwise change its meaning inside this struct.
    Services::AmazonApplovinSetting AmazonApplovinSetting;
    bool AgeRestrictMode = false;
    bool CreativeDebugger = false;
    bool MediationDebugger = false;
    std::string SDKKey;
    AdId DefaultBannerAdId;
    AdId DefaultInterstitialAdId;
    AdId DefaultRewardedAdId;
    AdId DefaultAOAAdId;
    // One unit for each screen position. A position that is not listed gets no rectangle, because
    // the views are created by going through this map.
    Dictionary_AdViewPosition_AdId MRECAdIds;

    DESCRIBE(AppLovinSettings, (AdNetworkSettings), mEnableAPS, AmazonApplovinSetting, AgeRestrictMode,
             CreativeDebugger, MediationDebugger, SDKKey, DefaultBannerAdId, DefaultInterstitialAdId,
             DefaultRewardedAdId, DefaultAOAAdId, MRECAdIds)
};

/// The values that the AdMob SDK keeps in a settings asset of its own.
struct AdMobAppSettings {
    std::string mAndroidAppId;
    std::string mIOSAppId;
    bool mOptimizeInitialization = false;
    bool mOptimizeAdLoading = false;
    bool mDelayAppMeasurementInit = false;
    std::string mUserTrackingUsageDescription;

    DESCRIBE(AdMobAppSettings, (), mAndroidAppId, mIOSAppId, mOptimizeInitialization, mOptimizeAdLoading,
             mDelayAppMeasurementInit, mUserTrackingUsageDescription)
};

// Adds only the asset type and its path to the base, so copying the `AdMobAppSettings` part
// carries over every value declared there.
class AdMobSdkSettings final : public Asset, public AdMobAppSettings {
public:
    static constexpr std::string_view ResourcePath = "GameConfigs/AdMobSdkSettings";

    DESCRIBE(AdMobSdkSettings, (Asset, AdMobAppSettings))
};

struct AdMobSettings : AdNetworkSettings, AdMobAppSettings {
    // May be empty: `SaveAdmobSetting` tests it before the call. It receives the SDK asset that
    // was changed, not this struct.
    std::function<void(const std::shared_ptr<Asset>&)> OnDataChange;
    bool EnableTestMode = false;
    AdId DefaultBannerAdId;
    AdId DefaultInterstitialAdId;
    AdId DefaultRewardedAdId;
    AdId DefaultRewardedInterstitialAdId;
    // The unit of the app-open ad, which `AdMobWrapper` loads once the SDK has started and again
    // after each show.
    AdId AOAAdId;
    std::vector<AdId> NativeAdIds;
    Dictionary_AdViewPosition_AdId MRECAdIds;
    Dictionary_AdPlacement_AdId CustomRewardedInterstitialAdIds;

    // For a settings editor: copy from and to the loaded `AdMobSdkSettings`, which `OnDataChange` is then handed.
    void LoadAdmobSetting();
    // Can be const because it writes to the separate SDK asset and leaves this struct as it is.
    void SaveAdmobSetting() const;
    static void AppIdChanged();

    // `OnDataChange` is left out: it is a callback set at run time, not a value to describe.
    // Naming both bases brings in the custom placement ids and the app values.
    DESCRIBE(AdMobSettings, (AdNetworkSettings, AdMobAppSettings), EnableTestMode, DefaultBannerAdId,
             DefaultInterstitialAdId, DefaultRewardedAdId, DefaultRewardedInterstitialAdId, AOAAdId, NativeAdIds,
             MRECAdIds, CustomRewardedInterstitialAdIds)
};

/// Its custom ids are not stored in the asset.
struct IronSourceSettings : AdNetworkSettings {
    enum class IronSourceBannerType { Banner, LargeBanner, RectangleBanner, SmartBanner };

    AdId mAppId;
    bool IsAdaptiveBanner = true;

    std::string AppId() const { return mAppId.Id(); }

    DESCRIBE(IronSourceSettings, (), mAppId, IsAdaptiveBanner)
};

struct AdSettings {
    /// For how many seconds after the start an app-open ad may still be shown.
    float AOAThreshHold = 5;
    bool enableAdMob = false;
    AdMobSettings AdMob;
    bool enableAppLovin = false;
    AppLovinSettings AppLovin;
    bool enableIronSource = false;
    IronSourceSettings IronSource;
    bool EnableBreakAds = false;

    DESCRIBE(AdSettings, (), AOAThreshHold, enableAdMob, AdMob, enableAppLovin, AppLovin, enableIronSource, IronSource,
             EnableBreakAds)
};

/// The ad networks' settings, fixed for a build.
class ThirdPartiesConfig final : public Asset {
public:
    static constexpr std::string_view ResourcePath = "GameConfigs/ThirdPartiesConfig";

    Services::AdSettings AdSettings;

    DESCRIBE(ThirdPartiesConfig, (Asset), AdSettings)
};

} // namespace Services
