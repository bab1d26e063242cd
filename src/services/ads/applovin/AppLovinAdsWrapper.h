#pragma once

#include "engine/di/Hooks.h"
#include "engine/di/SignalBus.h"
#include "foundation/logging/ILogService.h"
#include "platform/sdk/AdSdks.h"
#include "services/ads/IAdServices.h"
#include "services/ads/ThirdPartiesConfig.h"

namespace Services {

/// The main ad service: finds a placement's unit id, passes the request to the mediator and turns what comes back into
/// signals. Requests for a placement without an id do nothing; there is no falling back to the default id.
class AppLovinAdsWrapper final : public Owner,
                                 public IAdServices,
                                 public IMRECAdService,
                                 public IInitializable,
                                 public IAdLoadService,
                                 public IAOAAdService {
public:
    AppLovinAdsWrapper(ILogService& logService, SignalBus& signalBus, ThirdPartiesConfig& config,
                       Platform::IMediationSdk& sdk)
        : logService(logService), signalBus(signalBus), AppLovinSetting(config.AdSettings.AppLovin), sdk(sdk) {}

    void Initialize() override { StartUp(); }
    bool IsAdsInitialized() const override { return isInit; }
    const Services::AdNetworkSettings& AdNetworkSettings() const override { return AppLovinSetting; }

    /// The size only decides whether the banner is created anew.
    void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
    void HideBannedAd() override;
    void DestroyBannerAd() override;

    void LoadInterstitialAd(const std::string& place) override { Load(AdFormat::Interstitial, place); }
    bool IsInterstitialAdReady(const std::string& place) const override {
        return IsReady(AdFormat::Interstitial, place);
    }
    void ShowInterstitialAd(const std::string& place) override;

    void LoadRewardAds(const std::string& place) override { Load(AdFormat::Rewarded, place); }
    bool IsRewardedAdReady(const std::string& place) const override { return IsReady(AdFormat::Rewarded, place); }
    void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted) override;

    void ShowMREC(AdViewPosition adViewPosition) override;
    void HideMREC(AdViewPosition adViewPosition) override;
    void StopMRECAutoRefresh(AdViewPosition adViewPosition) override;
    void StartMRECAutoRefresh(AdViewPosition adViewPosition) override;
    void LoadMREC(AdViewPosition adViewPosition) override;
    /// Whether the settings list the position; the mediator is not asked.
    bool IsMRECReady(AdViewPosition adViewPosition) const override;
    void HideAllMREC() override;

    bool IsAOAReady() const override;
    void ShowAOAAds() override;

    bool IsShowingAOAAd = false;

private:
    using AdFormat = Platform::AdFormat;
    using Events = Platform::MediationEvents;

    Task<> StartUp();
    void InitBanners();
    void InitMRECs();
    void InitInterstitials();
    void InitRewarded();
    void InitAppOpen();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed();

    template <class Signal>
    void FireWithSdkPlacement(Events::Step& event);
    template <class Signal, class SdkEvent>
    void FireWithUnitId(SdkEvent& event);
    template <class Signal>
    void FireWithMessage(Events::Failure& event);

    /// Empty when the placement has none.
    std::string FindIdForPlacement(AdFormat format, const std::string& place) const;
    std::string MRECId(AdViewPosition position) const { return AppLovinSetting.MRECAdIds.at(position).Id(); }
    void Load(AdFormat format, const std::string& place);
    bool IsReady(AdFormat format, const std::string& place) const;

    ILogService& logService;
    SignalBus& signalBus;
    const AppLovinSettings& AppLovinSetting;
    Platform::IMediationSdk& sdk;

    AdPlacement currentShowingInterstitial;
    AdPlacement currentShowingRewarded;
    bool rewardedCompleted = false;
    std::function<void()> RewardedAdCompletedOneTimeAction;
    /// How the banner was created, while there is one.
    std::optional<std::pair<BannerAdsPosition, BannerSize>> banner;
    bool isInit = false;

    DESCRIBE(AppLovinAdsWrapper, (IAdServices, IMRECAdService, IInitializable, IAdLoadService, IAOAAdService))
};

} // namespace Services
