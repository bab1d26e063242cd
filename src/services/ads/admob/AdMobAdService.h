#pragma once

#include "services/ads/IAdServices.h"
#include "services/ads/admob/AdMobServiceBase.h"

namespace Services {

/// One banner, interstitial and rewarded ad on AdMob's default units; the game uses it as the fallback interstitial.
/// A `place` never chooses a unit, it only travels in the signals. The Called signals are the caller's to fire.
class AdMobAdService final : public AdMobServiceBase,
                             public IAdServices,
                             public IAdLoadService,
                             public IBackFillAdsService {
public:
    AdMobAdService(ThirdPartiesConfig& config, SignalBus& signalBus, IAnalyticServices& analyticService,
                   Platform::IAdNetworkSdk& sdk)
        : AdMobServiceBase(config, signalBus, analyticService, sdk) {}

    bool IsAdsInitialized() const override { return true; }
    const Services::AdNetworkSettings& AdNetworkSettings() const override { return settings; }

    /// A banner that exists is only moved; it keeps its size.
    void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
    void HideBannedAd() override;
    void DestroyBannerAd() override { bannerView.reset(); }

    void LoadInterstitialAd(const std::string& place) override;
    bool IsInterstitialAdReady(const std::string&) const override {
        return interstitialAd && interstitialAd->CanShow();
    }
    void ShowInterstitialAd(const std::string& place) override;

    void LoadRewardAds(const std::string& place) override;
    bool IsRewardedAdReady(const std::string&) const override { return rewardedAd && rewardedAd->CanShow(); }
    void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted) override;

private:
    using HeldAd = std::shared_ptr<Platform::FullScreenAd>;

    template <class LoadedSignal, class FailedSignal>
    Task<> Load(HeldAd* held, Platform::AdFormat format, std::string unitId, std::string place);

    std::shared_ptr<Platform::AdView> bannerView;
    HeldAd interstitialAd;
    HeldAd rewardedAd;

    DESCRIBE(AdMobAdService, (IAdServices, IAdLoadService, IBackFillAdsService))
};

} // namespace Services
