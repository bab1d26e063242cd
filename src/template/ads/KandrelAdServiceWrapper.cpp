/*
 * Stands between the game and the ad networks. An interstitial or rewarded request passes the
 * config checks, fires an eligible signal, and fires a called signal once an ad is ready; the
 * outcome arrives later and clears the stored callback. One callback of each sort is held, and a
 * filled slot marks that such an ad is up. IsResumedFromAd ties full-screen ads to the app-open
 * logic, and totalNoAdsPlayingTime, advanced by Tick, paces interstitials. Initialize must run
 * before the first Tick, which measures from the time stored there.
 */
#include "template/ads/KandrelAdServiceWrapper.h"

#include "foundation/application/ApplicationSignals.h"
#include "foundation/logging/ILogService.h"
#include "services/ads/AdServicesConfig.h"
#include "services/ads/AdSignals.h"
#include "services/ads/ThirdPartiesConfig.h"
#include "template/controllers/KandrelAdsController.h"
#include "template/controllers/KandrelGameSessionDataController.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/feedback/ToastController.h"

namespace Kandrel {
namespace {

constexpr BannerSize bannerSize{320, 50};
// Must stay the place where ShowNetworkBanner puts the banner, because ShowMREC and HideMREC
// compare with it to decide whether the two collide.
constexpr AdViewPosition bannerSpot = AdViewPosition::BottomCenter;

/// A callback that is safe to call even if `callback` is empty or `owner` has died.
template <class... Arguments>
std::function<void(Arguments...)> WhileAlive(const Owner& owner, std::function<void(Arguments...)> callback) {
    // Captures the lifetime and not the owner, so nothing of a dead owner is touched. The function
    // returned is itself never empty, even around an empty callback, which lets a stored one serve
    // as the mark that an ad is up.
    return [life = owner.GetLifetime(), callback = std::move(callback)](Arguments... arguments) {
        if (life && callback)
            callback(arguments...);
    };
}

double SecondsSince(DateTime utc) {
    return TotalSeconds(Calendar::UtcNow() - utc);
}

} // namespace

KandrelAdServiceWrapper::KandrelAdServiceWrapper(
    ILogService& logService, AdServicesConfig& adServicesConfig, SignalBus& signalBus, IAdServices& adServices,
    std::vector<IMRECAdService*> mrecAdServices, KandrelAdsController& adsController,
    KandrelGameSessionDataController& sessionController, std::vector<IAOAAdService*> aoaAdServices,
    IBackFillAdsService& backFillAdsService, ToastController& toastController,
    KandrelLevelDataController& levelDataController, ThirdPartiesConfig& thirdPartiesConfig)
    : logService(logService), adServicesConfig(adServicesConfig), signalBus(signalBus), adServices(adServices),
      mrecAdServices(std::move(mrecAdServices)), adsController(adsController), sessionController(sessionController),
      aoaAdServices(std::move(aoaAdServices)), backFillAdsService(backFillAdsService), toastController(toastController),
      levelDataController(levelDataController), thirdPartiesConfig(thirdPartiesConfig) {}

void KandrelAdServiceWrapper::Initialize() {
    // The launch's app-open ad has its time limit counted from here.
    StartLoadingAOATime = Calendar::UtcNow();
    signalBus.Subscribe<InterstitialAdClosedSignal>(*this, &KandrelAdServiceWrapper::OnInterstitialClosed);
    signalBus.Subscribe<InterstitialAdDisplayedFailedSignal>(*this, [this] { DoOnInterstitialFinishedAction(false); });
    // A banner can still arrive after HideBannerAd was called, so an unwanted one is hidden as it
    // appears.
    signalBus.Subscribe<BannerAdPresentedSignal>(*this, [this] {
        if (!isShowBannerAd)
            adServices.HideBannedAd();
    });
    signalBus.Subscribe<ApplicationPauseSignal>(
        *this, [this](const ApplicationPauseSignal& signal) { OnApplicationPause(signal.PauseStatus); });
    signalBus.Subscribe<InterstitialAdDisplayedSignal>(*this, [this] {
        IsResumedFromAd = true;
        // The first display ends the longer wait that IsInterstitialAllowed asks for before a
        // session's first ad.
        ++totalInterstitialAdsShowedInSession;
    });
    signalBus.Subscribe<RewardedAdDisplayedSignal>(*this, [this] { IsResumedFromAd = true; });
    signalBus.Subscribe<RewardedAdCompletedSignal>(*this, [this] { IsResumedFromAd = false; });
    signalBus.Subscribe<RewardedSkippedSignal>(*this, [this] { IsResumedFromAd = false; });
    signalBus.Subscribe<RewardedAdShowFailedSignal>(*this, [this] {
        // The slot is emptied before the call, so the callback may ask for another rewarded ad.
        if (const auto fail = std::exchange(onRewardedFailedAction, nullptr))
            fail();
    });
    // Closing drops the failure callback without running it, so a skipped ad does not count as a
    // failure and the next request is not refused.
    signalBus.Subscribe<RewardedAdClosedSignal>(*this, [this] { onRewardedFailedAction = nullptr; });
}

void KandrelAdServiceWrapper::Tick() {
    totalNoAdsPlayingTime += Time::DeltaTime();
    if (!isShowedFirstOpen)
        CheckFirstOpen();
}

void KandrelAdServiceWrapper::ShowBannerAd() {
    if (!adServicesConfig.EnableBannerAd)
        return;
    // Stored before the wait, since ShowBannerWhenInitialized reads it again afterwards.
    isShowBannerAd = true;
    ShowBannerWhenInitialized();
}

Task<> KandrelAdServiceWrapper::ShowBannerWhenInitialized() {
    co_await WaitUntil([this] { return adServices.IsAdsInitialized(); });
    // HideBannerAd may have run during the wait, so the wish is checked once more.
    if (isShowBannerAd)
        ShowNetworkBanner();
}

void KandrelAdServiceWrapper::ShowNetworkBanner() {
    adServices.ShowBannerAd(BannerAdsPosition::Bottom, bannerSize.width, bannerSize.height);
}

void KandrelAdServiceWrapper::HideBannerAd() {
    isShowBannerAd = false;
    adServices.HideBannedAd();
}

// Asks the main network only. The fallback network, the pacing and the start level are not
// considered, so this can differ from what ShowInterstitialAd decides.
bool KandrelAdServiceWrapper::IsInterstitialAdReady(const std::string& place) const {
    return adServices.IsInterstitialAdReady(place);
}

bool KandrelAdServiceWrapper::IsInterstitialAllowed(const std::string& place, bool force) {
    // An empty name in the list allows every placement, while an empty list allows none.
    const bool isEnabled = adServicesConfig.EnableInterstitialAd &&
                           std::ranges::any_of(adServicesConfig.InterstitialAdActivePlacements,
                                               [&](const std::string& name) { return name.empty() || name == place; });
    const int level = levelDataController.CurrentLevel();
    logService.Log(fmt::format("olvlog: ShowInterstitialAd1 {} force {} this.adServicesConfig.EnableInterstitialAd {} "
                               "this.levelDataController.CurrentLevel {} "
                               "this.adServicesConfig.InterstitialAdStartLevel {}",
                               place, force, isEnabled, level, adServicesConfig.InterstitialAdStartLevel));
    // Not even `force` gets past this. With a start level of 3, level 2 is refused and level 3
    // goes on.
    if (!isEnabled || level < adServicesConfig.InterstitialAdStartLevel)
        return false;

    // An OpenTime of 0 or 1 takes the first delay, and 2 or more takes the one for new sessions.
    const int firstDelay = sessionController.OpenTime() < 2 ? adServicesConfig.DelayFirstInterstitialAdInterval
                                                            : adServicesConfig.DelayFirstInterNewSession;
    const bool isWithinInterval = totalNoAdsPlayingTime < static_cast<float>(adServicesConfig.InterstitialAdInterval);
    const bool isWithinFirstDelay = totalNoAdsPlayingTime < static_cast<float>(firstDelay);
    logService.Log(fmt::format("olvlog: ShowInterstitialAd2 {} force {} check1 {} check2 {}", place, force,
                               isWithinInterval, isWithinFirstDelay));
    // The first delay counts only until an interstitial has been displayed. With an interval of 30
    // and a first delay of 60, a clock at 45 refuses the session's first ad but allows a later
    // one; at 20 both are refused.
    if (!force && (isWithinInterval || (totalInterstitialAdsShowedInSession == 0 && isWithinFirstDelay))) {
        logService.Warning("InterstitialAd was not passed interval");
        return false;
    }
    return true;
}

bool KandrelAdServiceWrapper::ShowInterstitialAd(const Owner& owner, const std::string& place, bool force,
                                                 std::function<void(bool)> onShowInterstitialFinished) {
    const auto onFinished = WhileAlive(owner, std::move(onShowInterstitialFinished));
    // Taking the place of the callback of an ad that is still coming would leave its caller waiting for ever.
    if (onInterstitialFinishedAction) {
        logService.Warning("InterstitialAd is already being shown");
        onFinished(false);
        return false;
    }
    if (!IsInterstitialAllowed(place, force)) {
        onFinished(false);
        return false;
    }

    // Fired once the rules are passed but before readiness is known, so it also covers requests
    // that end below for want of a loaded ad.
    signalBus.Fire(InterstitialAdEligibleSignal{place});
    const bool isMainReady = adServices.IsInterstitialAdReady(place);
    const bool isFallbackReady = backFillAdsService.IsInterstitialAdReady(place);
    logService.Log(fmt::format("olvlog: ShowInterstitialAd3 {} force {} check1 {} check2 {}", place, force, isMainReady,
                               isFallbackReady));
    if (!isMainReady && !isFallbackReady) {
        logService.Warning("InterstitialAd was not loaded");
        onFinished(false);
        return false;
    }

    // The main network is preferred when both are ready. For the fallback the pacing clock
    // restarts here, at the show, and not only when the ad closes.
    if (isMainReady)
        logService.Log(fmt::format("olvlog: ShowInterstitialAd4 {} force {}", place, force));
    else
        totalNoAdsPlayingTime = 0;
    signalBus.Fire(InterstitialAdCalledSignal{place});
    adsController.UpdateWatchedInterstitialAds();
    // Set ahead of the show, so that a pause caused by the ad itself is already known as such.
    IsResumedFromAd = true;
    // Stored before the show, so that a result signalled during the call finds it. From here until
    // the ad ends, other requests are refused.
    onInterstitialFinishedAction = onFinished;
    if (isMainReady)
        adServices.ShowInterstitialAd(place);
    else
        backFillAdsService.ShowInterstitialAd(place);
    return true;
}

// Subscribed to the closing signal, and the only place where an interstitial's callback gets true
// from this class.
void KandrelAdServiceWrapper::OnInterstitialClosed() {
    // Ahead of the callback, which may ask for the next ad.
    totalNoAdsPlayingTime = 0;
    IsResumedFromAd = false;
    DoOnInterstitialFinishedAction(true);
}

void KandrelAdServiceWrapper::DoOnInterstitialFinishedAction(bool isShown) {
    // Emptied before the call: the callback can start another ad, and its new callback must not be
    // wiped afterwards. A second ending signal finds the slot empty and does nothing.
    if (const auto action = std::exchange(onInterstitialFinishedAction, nullptr))
        action(isShown);
}

void KandrelAdServiceWrapper::LoadInterstitialAd(const std::string& place) {
    signalBus.Fire(InterstitialAdDownloadedSignal{place});
}

void KandrelAdServiceWrapper::ShowRewardedAd(const Owner& owner, const std::string& place,
                                             std::function<void()> onComplete, std::function<void()> onFail) {
    const auto reward = WhileAlive(owner, std::move(onComplete));
    const auto fail = WhileAlive(owner, std::move(onFail));
    // With rewarded ads switched off the reward is given free, with no signals and no change to
    // the watched count.
    if (!adServicesConfig.EnableRewardedAd) {
        reward();
        return;
    }
    // The network keeps one reward, so a second show would take the first one's.
    if (onRewardedFailedAction) {
        logService.Warning("Rewarded is already being shown");
        fail();
        return;
    }

    signalBus.Fire(RewardedAdEligibleSignal{place});
    if (!adServices.IsRewardedAdReady(place)) {
        logService.Warning("Rewarded was not loaded");
        // The caller hears of the failure first, and the player sees the toast after that.
        fail();
        toastController.ShowToast("There is no Ads!", 0, 0, ToastPosition::Center);
        return;
    }

    signalBus.Fire(RewardedAdCalledSignal{place});
    adsController.UpdateWatchedRewardedAds();
    IsResumedFromAd = true;
    // Filled even when the caller gave no `onFail`, because the wrapper around it is not empty;
    // the check above relies on that.
    onRewardedFailedAction = fail;
    adServices.ShowRewardedAd(place, [this, reward] {
        // Cleared first, so that a late failure signal cannot follow a paid reward, and so that
        // the reward callback may itself request another ad.
        onRewardedFailedAction = nullptr;
        reward();
        // Optional: a rewarded ad then also puts off the next unforced interstitial by restarting
        // its clock.
        if (adServicesConfig.ResetInterAdIntervalAfterRewardAd)
            totalNoAdsPlayingTime = 0;
    });
}

bool KandrelAdServiceWrapper::IsRewardedAdReady(const std::string& place) const {
    return adServices.IsRewardedAdReady(place);
}

void KandrelAdServiceWrapper::RewardedAdOffer(const std::string& place) {
    signalBus.Fire(RewardedAdOfferSignal{place});
}

void KandrelAdServiceWrapper::ShowMREC(AdViewPosition position) {
    if (!adServicesConfig.EnableMRECAd)
        return;
    // The first network in the list that is ready wins, so the list's order is the order of
    // preference.
    const auto ready =
        std::ranges::find_if(mrecAdServices, [&](auto* network) { return network->IsMRECReady(position); });
    if (ready == mrecAdServices.end())
        return;
    (*ready)->ShowMREC(position);
    // isShowBannerAd is left as it is, which is how HideMREC knows whether to bring the banner
    // back.
    if (position == bannerSpot)
        adServices.HideBannedAd();
}

void KandrelAdServiceWrapper::HideMREC(AdViewPosition position) {
    // Works on a copy, so the filtering leaves the list of networks whole. If none is ready for
    // the position, nothing is hidden and the banner is not touched.
    std::vector<IMRECAdService*> ready = mrecAdServices;
    std::erase_if(ready, [&](auto* network) { return !network->IsMRECReady(position); });
    for (IMRECAdService* network : ready)
        network->HideMREC(position);
    // Only a banner that is switched on and wanted comes back: a switched-off one would appear after every popup.
    if (!ready.empty() && position == bannerSpot && adServicesConfig.EnableBannerAd && isShowBannerAd)
        ShowNetworkBanner();
}

double KandrelAdServiceWrapper::LoadingTimeToShowAOA() const {
    return thirdPartiesConfig.AdSettings.AOAThreshHold;
}

// Called on each Tick until isShowedFirstOpen is set. Below the starting session it returns
// without setting that flag, so the launch ad then counts as still open.
void KandrelAdServiceWrapper::CheckFirstOpen() {
    if (sessionController.OpenTime() < adServicesConfig.AOAStartSession)
        return;
    const double seconds = SecondsSince(StartLoadingAOATime);
    // With a threshold of 5, a tick at 4 seconds tries again and one at 5.1 gives up for good. The
    // limit also ends the checks when app-open ads are switched off or none ever loads.
    if (seconds <= LoadingTimeToShowAOA()) {
        TryShowAppOpenAd();
        return;
    }
    logService.Log(
        fmt::format("AOA loading time for first open over the threshold {} > {}!", seconds, LoadingTimeToShowAOA()));
    isShowedFirstOpen = true;
}

// Handles both directions: going to the background only notes the time, and coming back measures
// the absence.
void KandrelAdServiceWrapper::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        StartBackgroundTime = Calendar::UtcNow();
        return;
    }
    const double seconds = SecondsSince(StartBackgroundTime);
    // With a minimum of 10, an absence of 9 seconds is only logged, while one of 10 may bring an
    // app-open ad, unless the absence came from a full-screen ad.
    if (seconds < adServicesConfig.MinPauseSecondToShowAoaAd)
        logService.Log(fmt::format("AOA background time: {}", seconds));
    else if (!IsResumedFromAd)
        TryShowAppOpenAd();
}

// Serves both the launch check and the return from the background. When no network is ready it
// leaves the flag alone, so the launch check can try again.
void KandrelAdServiceWrapper::TryShowAppOpenAd() {
    if (!adServicesConfig.EnableAOAAd)
        return;
    signalBus.Fire<AppOpenEligibleSignal>();
    const auto ready = std::ranges::find_if(aoaAdServices, &IAOAAdService::IsAOAReady);
    if (ready == aoaAdServices.end())
        return;
    signalBus.Fire<AppOpenCalledSignal>();
    (*ready)->ShowAOAAds();
    // A show on return from the background sets this too, and so ends the launch check.
    isShowedFirstOpen = true;
}

} // namespace Kandrel
