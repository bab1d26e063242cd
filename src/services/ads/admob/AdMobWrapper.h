#pragma once

#include "engine/core/Calendar.h"
#include "engine/di/Hooks.h"
#include "foundation/logging/ILogService.h"
#include "services/ads/IAdServices.h"
#include "services/ads/admob/AdMobServiceBase.h"

namespace Services {

/// Starts the AdMob SDK, and keeps an app-open ad and one medium rectangle for each listed position loaded.
class AdMobWrapper final : public AdMobServiceBase, public IInitializable, public IAOAAdService, public IMRECAdService {
public:
    AdMobWrapper(ILogService& logService, SignalBus& signalBus, IAnalyticServices& analyticService,
                 ThirdPartiesConfig& thirdPartiesConfig, Platform::IAdNetworkSdk& sdk)
        : AdMobServiceBase(thirdPartiesConfig, signalBus, analyticService, sdk), logService(logService),
          thirdPartiesConfig(thirdPartiesConfig) {}

    /// Throws `std::logic_error`, and starts nothing, when the settings hold a duplicate unit id.
    void Initialize() override;

    bool IsAOAReady() const override { return aoaAdLoadedInstance.IsAoaAdAvailable() && !IsShowingAOAAd; }
    /// Throws `std::logic_error` when no ad is held.
    void ShowAOAAds() override;

    void ShowMREC(AdViewPosition adViewPosition) override { positionToMRECBannerView.at(adViewPosition)->Show(); }
    void HideMREC(AdViewPosition adViewPosition) override { positionToMRECBannerView.at(adViewPosition)->Hide(); }
    void StopMRECAutoRefresh(AdViewPosition) override {}
    void StartMRECAutoRefresh(AdViewPosition) override {}
    void LoadMREC(AdViewPosition adViewPosition) override;
    bool IsMRECReady(AdViewPosition adViewPosition) const override {
        return positionToMRECBannerView.contains(adViewPosition);
    }
    void HideAllMREC() override;

    /// The placement's own id, or else the default one.
    std::string GetInterstitialAdsIdByPlace(const std::string& place) const;
    float LoadingTimeToShowAOA() const { return thirdPartiesConfig.AdSettings.AOAThreshHold; }

    bool IsShowingAOAAd = false;

private:
    struct LoadedAppOpenAd {
        std::shared_ptr<Platform::FullScreenAd> appOpenAd;
        DateTime loadedTime;

        bool IsAoaAdAvailable() const { return appOpenAd && Calendar::UtcNow() - loadedTime < std::chrono::hours(4); }
    };
    /// The latest attempt to load a position's rectangle.
    struct MRECRequest {
        std::shared_ptr<Platform::AdView> view;
        bool isLoading = false;
    };

    static constexpr int minAOASleepLoadingTime = 8;
    static constexpr int maxAOASleepLoadingTime = 64;

    void VerifySetting() const;
    Task<> Init();
    Task<> LoadAppOpenAd();
    void WatchAppOpenAd(Platform::FullScreenAd& ad);
    void LoadAllMRec();
    void WatchPayments(Platform::NetworkAd& ad, std::string format);

    ILogService& logService;
    const ThirdPartiesConfig& thirdPartiesConfig;
    LoadedAppOpenAd aoaAdLoadedInstance;
    int currentAOASleepLoadingTime = minAOASleepLoadingTime;
    std::map<AdViewPosition, MRECRequest> mrecRequests;
    std::map<AdViewPosition, std::shared_ptr<Platform::AdView>> positionToMRECBannerView;

    DESCRIBE(AdMobWrapper, (IInitializable, IAOAAdService, IMRECAdService))
};

} // namespace Services
