/*
 * Serves banners, rectangles, interstitials, rewarded and app-open ads through one SDK that raises
 * its events per format, not per ad. `StartUp` waits for the SDK and then attaches the handlers
 * once for each format. Since the full-screen handlers are not bound to one show, the show methods
 * first store the placement in `currentShowingInterstitial` or `currentShowingRewarded`, and the
 * handlers read it back to name the signal and reload the same placement. `FindIdForPlacement`
 * turns a place into a unit id, and an empty id means there is nothing to load or show.
 */
#include "services/ads/applovin/AppLovinAdsWrapper.h"

#include "engine/core/Log.h"
#include "services/ads/AdAnchors.h"
#include "services/ads/AdSignals.h"

namespace Services {

using Platform::MediatedAd;

// The signal carries the placement that the SDK reports with the ad, not the one stored by the
// show methods.
template <class Signal>
void AppLovinAdsWrapper::FireWithSdkPlacement(Events::Step& event) {
    event.Subscribe(*this, [this](const std::string&, const MediatedAd& ad) { signalBus.Fire(Signal{ad.placement}); });
}

// The second argument is generic because some events bring an ad and others an error message.
// Neither is used, only the unit id.
template <class Signal, class SdkEvent>
void AppLovinAdsWrapper::FireWithUnitId(SdkEvent& event) {
    event.Subscribe(*this, [this](const std::string& unitId, const auto&) { signalBus.Fire(Signal{unitId}); });
}

// A failure brings only a unit id and a message, so the literal "empty" fills the placement field
// of the signal.
template <class Signal>
void AppLovinAdsWrapper::FireWithMessage(Events::Failure& event) {
    event.Subscribe(
        *this, [this](const std::string&, const std::string& message) { signalBus.Fire(Signal{{"empty", message}}); });
}

Task<> AppLovinAdsWrapper::StartUp() {
    sdk.Initialize({.creativeDebugger = AppLovinSetting.CreativeDebugger,
                    .ageRestrictedUser = AppLovinSetting.AgeRestrictMode,
                    .sdkKey = AppLovinSetting.SDKKey});
    // `Initialize` does not wait for the SDK to be ready. The set-up calls below create views and
    // start loads, so they must come after this wait.
    co_await WaitUntil([this] { return sdk.IsInitialized(); });
    InitBanners();
    InitMRECs();
    InitInterstitials();
    InitRewarded();
    InitAppOpen();
    if (AppLovinSetting.MediationDebugger)
        sdk.ShowMediationDebugger();
    // Set last, when all handlers are attached and the first loads have been requested.
    isInit = true;
    logService.Log("AppLovin Ads Services has been initialized!");
}

void AppLovinAdsWrapper::InitBanners() {
    Events& events = sdk.Events(AdFormat::Banner);
    FireWithSdkPlacement<BannerAdLoadedSignal>(events.Loaded);
    FireWithMessage<BannerAdLoadFailedSignal>(events.LoadFailed);
    FireWithSdkPlacement<BannerAdClickedSignal>(events.Clicked);
    FireWithSdkPlacement<BannerAdPresentedSignal>(events.Displayed);
    FireWithSdkPlacement<BannerAdDismissedSignal>(events.Hidden);
}

void AppLovinAdsWrapper::InitMRECs() {
    // Each listed position gets its view here, at start. A banner's view is created only when
    // `ShowBannerAd` is first called.
    for (const auto& [position, id] : AppLovinSetting.MRECAdIds) {
        logService.Log(fmt::format("Check max init {}", sdk.IsInitialized() ? "True" : "False"));
        sdk.CreateView(AdFormat::MediumRectangle, id.Id(), ToMaxAdPosition(position));
    }
    Events& events = sdk.Events(AdFormat::MediumRectangle);
    FireWithUnitId<MRecAdLoadedSignal>(events.Loaded);
    FireWithUnitId<MRecAdLoadFailedSignal>(events.LoadFailed);
    FireWithUnitId<MRecAdClickedSignal>(events.Clicked);
}

void AppLovinAdsWrapper::InitInterstitials() {
    Events& events = sdk.Events(AdFormat::Interstitial);
    events.Hidden.Subscribe(*this, [this] {
        // Copied before the signal is fired, because a listener may start another show and change
        // `currentShowingInterstitial`. The reload must be for the ad that has just been closed.
        const std::string place = currentShowingInterstitial.Name();
        signalBus.Fire(InterstitialAdClosedSignal{place});
        LoadInterstitialAd(place);
    });
    events.DisplayFailed.Subscribe(*this, [this] {
        const std::string place = currentShowingInterstitial.Name();
        signalBus.Fire(InterstitialAdDisplayedFailedSignal{place});
        LoadInterstitialAd(place);
    });
    FireWithSdkPlacement<InterstitialAdDisplayedSignal>(events.Displayed);
    FireWithMessage<InterstitialAdLoadFailedSignal>(events.LoadFailed);
    FireWithSdkPlacement<InterstitialAdClickedSignal>(events.Clicked);
    // Requested after the handlers are attached, so that the outcome of this first load is
    // reported too. Other placements are loaded when asked for.
    LoadInterstitialAd(AdPlacement::Default.Name());
}

void AppLovinAdsWrapper::InitRewarded() {
    Events& events = sdk.Events(AdFormat::Rewarded);
    events.Hidden.Subscribe(*this, &AppLovinAdsWrapper::OnRewardedHidden);
    events.DisplayFailed.Subscribe(*this, &AppLovinAdsWrapper::OnRewardedDisplayFailed);
    // Only records the reward. The callback and the signals wait for `OnRewardedHidden`, when the
    // ad has left the screen.
    events.RewardReceived.Subscribe(*this, [this] { rewardedCompleted = true; });
    FireWithSdkPlacement<RewardedAdLoadedSignal>(events.Loaded);
    FireWithMessage<RewardedAdLoadFailedSignal>(events.LoadFailed);
    FireWithSdkPlacement<RewardedAdLoadClickedSignal>(events.Clicked);
    FireWithSdkPlacement<RewardedAdDisplayedSignal>(events.Displayed);
    LoadRewardAds(AdPlacement::Default.Name());
}

void AppLovinAdsWrapper::InitAppOpen() {
    const std::string id = AppLovinSetting.DefaultAOAAdId.Id();
    // Without a unit id app-open ads stay off: nothing is subscribed or loaded, and `IsAOAReady`
    // returns false.
    if (id.empty())
        return;
    Events& events = sdk.Events(AdFormat::AppOpen);
    events.Hidden.Subscribe(*this, [this, id] {
        signalBus.Fire(AppOpenFullScreenContentClosedSignal{});
        sdk.Load(AdFormat::AppOpen, id);
        IsShowingAOAAd = false;
    });
    FireWithUnitId<AppOpenLoadedSignal>(events.Loaded);
    FireWithUnitId<AppOpenLoadFailedSignal>(events.LoadFailed);
    FireWithUnitId<AppOpenClickedSignal>(events.Clicked);
    FireWithUnitId<AppOpenFullScreenContentOpenedSignal>(events.Displayed);
    events.Displayed.Subscribe(*this, [this] { IsShowingAOAAd = true; });
    FireWithUnitId<AppOpenFullScreenContentFailedSignal>(events.DisplayFailed);
    sdk.Load(AdFormat::AppOpen, id);
}

// The default placement maps to the default id, and another one only to its own custom id. A place
// missing from the custom map gives an empty string and does not fall back to the default unit.
// Formats other than banner and interstitial are looked up among the rewarded ids, so callers
// should pass only these three.
std::string AppLovinAdsWrapper::FindIdForPlacement(AdFormat format, const std::string& place) const {
    const auto find = [placement = AdPlacement::PlacementWithName(place)](
                          const AdId& defaultId, const Dictionary_AdPlacement_AdId& customIds) {
        if (placement == AdPlacement::Default)
            return defaultId.Id();
        return customIds.contains(placement) ? customIds.at(placement).Id() : std::string();
    };
    if (format == AdFormat::Banner)
        return find(AppLovinSetting.DefaultBannerAdId, AppLovinSetting.CustomBannerAdIds);
    if (format == AdFormat::Interstitial)
        return find(AppLovinSetting.DefaultInterstitialAdId, AppLovinSetting.CustomInterstitialAdIds);
    return find(AppLovinSetting.DefaultRewardedAdId, AppLovinSetting.CustomRewardedAdIds);
}

void AppLovinAdsWrapper::Load(AdFormat format, const std::string& place) {
    // A place without a unit is skipped silently, and no failure signal follows.
    if (const std::string id = FindIdForPlacement(format, place); !id.empty())
        sdk.Load(format, id);
}

bool AppLovinAdsWrapper::IsReady(AdFormat format, const std::string& place) const {
    const std::string id = FindIdForPlacement(format, place);
    return !id.empty() && sdk.IsReady(format, id);
}

void AppLovinAdsWrapper::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) {
    const std::string id = FindIdForPlacement(AdFormat::Banner, AdPlacement::Default.Name());
    if (id.empty())
        return;
    // `banner` remembers the position and size last asked for. Asking for the same pair again, for
    // example 320 by 50 in the same position after a hide, only makes the view visible; a change
    // in any of the three values destroys it and creates a new one.
    if (const std::pair wanted(bannerAdsPosition, BannerSize{width, height}); banner != wanted) {
        DestroyBannerAd();
        sdk.CreateView(AdFormat::Banner, id, ToMaxAdPosition(bannerAdsPosition));
        sdk.SetViewBackground(id, {1, 1, 1, 0});
        // Must come after `DestroyBannerAd`, which clears this record.
        banner = wanted;
    }
    sdk.SetViewVisible(id, true);
}

// Leaves `banner` set, so the next call of `ShowBannerAd` with the same values reuses the view.
void AppLovinAdsWrapper::HideBannedAd() {
    if (const std::string id = FindIdForPlacement(AdFormat::Banner, AdPlacement::Default.Name()); !id.empty())
        sdk.SetViewVisible(id, false);
}

void AppLovinAdsWrapper::DestroyBannerAd() {
    if (const std::string id = FindIdForPlacement(AdFormat::Banner, AdPlacement::Default.Name()); !id.empty())
        sdk.DestroyView(id);
    // Cleared even without a unit id. An empty record differs from every request, so the next show
    // creates a view.
    banner.reset();
}

void AppLovinAdsWrapper::ShowInterstitialAd(const std::string& place) {
    const std::string id = FindIdForPlacement(AdFormat::Interstitial, place);
    if (id.empty())
        return;
    // Stored before `Show`, because the `Hidden` and `DisplayFailed` handlers read it and may run
    // as soon as the ad is started.
    currentShowingInterstitial = AdPlacement::PlacementWithName(place);
    sdk.Show(AdFormat::Interstitial, id);
}

void AppLovinAdsWrapper::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted) {
    RewardedAdCompletedOneTimeAction = std::move(onCompleted);
    const std::string id = FindIdForPlacement(AdFormat::Rewarded, place);
    if (id.empty())
        return;
    // Cleared for each show, so that a reward earned in an earlier ad does not count for this one.
    rewardedCompleted = false;
    currentShowingRewarded = AdPlacement::PlacementWithName(place);
    sdk.Show(AdFormat::Rewarded, id);
}

void AppLovinAdsWrapper::OnRewardedHidden() {
    const std::string place = currentShowingRewarded.Name();
    // Taken out of the member before it runs, so it is called at most once, and a new callback
    // stored by a show started from inside it is not lost.
    const std::function<void()> action = std::exchange(RewardedAdCompletedOneTimeAction, {});
    if (rewardedCompleted) {
        // The signals follow whatever the action does: the game's sound stays paused until they come.
        if (action)
            Log::Guard(action);
        signalBus.Fire(RewardedAdCompletedSignal{place});
    } else {
        signalBus.Fire(RewardedSkippedSignal{place});
    }
    // The next ad is requested whether or not the reward was earned, and before listeners hear
    // that this one has closed.
    LoadRewardAds(place);
    signalBus.Fire(RewardedAdClosedSignal{place});
}

void AppLovinAdsWrapper::OnRewardedDisplayFailed() {
    const std::string place = currentShowingRewarded.Name();
    // The callback is dropped without being called, since no reward was earned; otherwise it would
    // be kept after a show that never happened.
    RewardedAdCompletedOneTimeAction = {};
    signalBus.Fire(RewardedAdShowFailedSignal{place});
    LoadRewardAds(place);
}

void AppLovinAdsWrapper::ShowMREC(AdViewPosition adViewPosition) {
    const std::string id = MRECId(adViewPosition);
    // The anchor is set again on every show, before the view becomes visible.
    sdk.SetViewAnchor(id, ToMaxAdPosition(adViewPosition));
    sdk.SetViewVisible(id, true);
}

void AppLovinAdsWrapper::HideMREC(AdViewPosition adViewPosition) {
    sdk.SetViewVisible(MRECId(adViewPosition), false);
}

void AppLovinAdsWrapper::StopMRECAutoRefresh(AdViewPosition adViewPosition) {
    sdk.SetViewAutoRefresh(MRECId(adViewPosition), false);
}

void AppLovinAdsWrapper::StartMRECAutoRefresh(AdViewPosition adViewPosition) {
    sdk.SetViewAutoRefresh(MRECId(adViewPosition), true);
}

void AppLovinAdsWrapper::LoadMREC(AdViewPosition adViewPosition) {
    sdk.LoadView(MRECId(adViewPosition));
}

bool AppLovinAdsWrapper::IsMRECReady(AdViewPosition adViewPosition) const {
    // Answers from the settings alone: a listed position counts as ready whether or not its view
    // has finished loading.
    return AppLovinSetting.MRECAdIds.contains(adViewPosition);
}

void AppLovinAdsWrapper::HideAllMREC() {
    for (const auto& [position, id] : AppLovinSetting.MRECAdIds)
        HideMREC(position);
}

bool AppLovinAdsWrapper::IsAOAReady() const {
    const std::string id = AppLovinSetting.DefaultAOAAdId.Id();
    // The flag is needed besides the SDK's answer: `ShowAOAAds` requests the next ad right after
    // showing one, so an ad can be ready while another is still on screen.
    return !id.empty() && sdk.IsReady(AdFormat::AppOpen, id) && !IsShowingAOAAd;
}

void AppLovinAdsWrapper::ShowAOAAds() {
    const std::string id = AppLovinSetting.DefaultAOAAdId.Id();
    sdk.Show(AdFormat::AppOpen, id);
    sdk.Load(AdFormat::AppOpen, id);
}

} // namespace Services
