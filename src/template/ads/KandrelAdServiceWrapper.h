#pragma once

#include "engine/core/Calendar.h"
#include "engine/di/Hooks.h"
#include "engine/di/SignalBus.h"
#include "services/ads/IAdServices.h"
#include "template/Prelude.h"

namespace Brevant {
class ILogService;
}

namespace Services {
class AdServicesConfig;
class ThirdPartiesConfig;
} // namespace Services

namespace Kandrel {

class KandrelAdsController;
class KandrelGameSessionDataController;
class KandrelLevelDataController;
class ToastController;

/// The one way to an ad. It decides whether a request goes through and which network serves it, and shows app-open ads
/// by itself. Callbacks may be empty, and are dropped when their `owner` dies while the ad is up.
class KandrelAdServiceWrapper : public Owner, public IInitializable, public ITickable {
public:
    KandrelAdServiceWrapper(ILogService& logService, AdServicesConfig& adServicesConfig, SignalBus& signalBus,
                            IAdServices& adServices, std::vector<IMRECAdService*> mrecAdServices,
                            KandrelAdsController& adsController, KandrelGameSessionDataController& sessionController,
                            std::vector<IAOAAdService*> aoaAdServices, IBackFillAdsService& backFillAdsService,
                            ToastController& toastController, KandrelLevelDataController& levelDataController,
                            ThirdPartiesConfig& thirdPartiesConfig);

    void Initialize() override;
    void Tick() override;

    /// The banner appears once the network has started, unless it has been hidden by then.
    virtual void ShowBannerAd();
    virtual void HideBannerAd();

    virtual bool IsInterstitialAdReady(const std::string& place) const;
    /// True when a show was started. The callback gets true when the ad closes, and false when it fails to display or
    /// (at once) when the request is refused, as it is while an earlier show has not ended. `force` skips the pacing
    /// only.
    virtual bool ShowInterstitialAd(const Owner& owner, const std::string& place, bool force = false,
                                    std::function<void(bool)> onShowInterstitialFinished = {});
    /// Only reports a download; the preloader does the loading.
    virtual void LoadInterstitialAd(const std::string& place);
    /// Calls and drops the callback of the interstitial that was started last.
    void DoOnInterstitialFinishedAction(bool isShown);

    /// `onComplete` runs when the reward is earned, or at once while rewarded ads are switched off. `onFail` runs when
    /// no ad is ready, when the ad fails to display, or at once while an earlier rewarded ad is up. For an ad that is
    /// skipped, neither runs.
    virtual void ShowRewardedAd(const Owner& owner, const std::string& place, std::function<void()> onComplete,
                                std::function<void()> onFail = {});
    virtual bool IsRewardedAdReady(const std::string& place) const;
    virtual void RewardedAdOffer(const std::string& place);

    /// At the bottom centre, a medium rectangle takes the banner's place.
    virtual void ShowMREC(AdViewPosition position);
    virtual void HideMREC(AdViewPosition position);

    /// Whether the launch's app-open ad has been shown, or its time has passed.
    bool IsShowedFirstOpen() const { return isShowedFirstOpen; }
    /// For how many seconds after the start that ad may be shown.
    double LoadingTimeToShowAOA() const;

private:
    Task<> ShowBannerWhenInitialized();
    void ShowNetworkBanner();

    bool IsInterstitialAllowed(const std::string& place, bool force);
    void OnInterstitialClosed();

    void CheckFirstOpen();
    void OnApplicationPause(bool isPaused);
    void TryShowAppOpenAd();

    ILogService& logService;
    const AdServicesConfig& adServicesConfig;
    SignalBus& signalBus;
    IAdServices& adServices;
    std::vector<IMRECAdService*> mrecAdServices;
    KandrelAdsController& adsController;
    const KandrelGameSessionDataController& sessionController;
    std::vector<IAOAAdService*> aoaAdServices;
    IBackFillAdsService& backFillAdsService;
    ToastController& toastController;
    KandrelLevelDataController& levelDataController;
    const ThirdPartiesConfig& thirdPartiesConfig;

    /// The pacing clock: seconds of game time since the last interstitial.
    float totalNoAdsPlayingTime = 0;
    /// Set from the start of an interstitial's show until it closes or fails.
    std::function<void(bool)> onInterstitialFinishedAction;
    /// Set from the start of a rewarded ad's show until it closes, fails or pays.
    std::function<void()> onRewardedFailedAction;
    int totalInterstitialAdsShowedInSession = 0;
    bool isShowBannerAd = true;
    // Universal time, so that a change of the local clock is not taken for an absence.
    DateTime StartLoadingAOATime;
    DateTime StartBackgroundTime;
    /// A full-screen ad is up, so the next return from the background is only the return from that ad.
    bool IsResumedFromAd = false;
    bool isShowedFirstOpen = false;

    DESCRIBE(KandrelAdServiceWrapper, (IInitializable, ITickable))
};

} // namespace Kandrel
