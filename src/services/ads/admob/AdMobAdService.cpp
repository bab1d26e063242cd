/*
 * Loads and shows AdMob ads, with one slot each for an interstitial, a rewarded ad and a banner
 * view. `Load` is the common coroutine for the two full-screen kinds: it waits for the SDK and
 * puts the ad into the slot it was given. The show methods return at once unless that ad is ready;
 * otherwise they attach signals and revenue tracking to it and then call `Show`. A banner's
 * handlers are attached once, when its view is created.
 */
#include "services/ads/admob/AdMobAdService.h"

#include "services/ads/AdAnchors.h"
#include "services/ads/AdSignals.h"

namespace Services {

using Platform::AdFormat;

// The strings are taken by value because the coroutine outlives the call that starts it. `held`
// points at a member of this service, which must still exist when the load ends. A failed load
// leaves the slot as it was.
template <class LoadedSignal, class FailedSignal>
Task<> AdMobAdService::Load(HeldAd* held, AdFormat format, std::string unitId, std::string place) {
    const Platform::AdLoadResult result = co_await sdk.Load(format, unitId);
    if (result.ad) {
        signalBus.Fire(LoadedSignal{place});
        *held = result.ad;
    } else {
        signalBus.Fire(FailedSignal{{place, result.error}});
    }
}

void AdMobAdService::LoadInterstitialAd(const std::string& place) {
    if (!IsInterstitialAdReady(place)) {
        Load<InterstitialAdDownloadedSignal, InterstitialAdLoadFailedSignal>(
            &interstitialAd, AdFormat::Interstitial, settings.DefaultInterstitialAdId.Id(), place);
    }
}

void AdMobAdService::ShowInterstitialAd(const std::string& place) {
    if (!IsInterstitialAdReady(place))
        return;
    Platform::FullScreenAd& ad = *interstitialAd;
    // The handlers are attached here and not at load time, so that the signals carry the place of
    // this show. They come before `Show` so that no event is missed.
    FireOn<InterstitialAdDisplayedSignal>(ad.Opened, place);
    FireOn<InterstitialAdClosedSignal>(ad.Closed, place);
    FireOn<InterstitialAdDisplayedFailedSignal>(ad.DisplayFailed, place);
    FireOn<InterstitialAdClickedSignal>(ad.Clicked, place);
    FireOn<InterstitialAdEligibleSignal>(ad.Paid, place);
    TrackAdRevenue(ad, "Interstitial", place);
    ad.Show();
}

void AdMobAdService::LoadRewardAds(const std::string& place) {
    if (!IsRewardedAdReady(place)) {
        Load<RewardedAdLoadedSignal, RewardedAdLoadFailedSignal>(&rewardedAd, AdFormat::Rewarded,
                                                                 settings.DefaultRewardedAdId.Id(), place);
    }
}

void AdMobAdService::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted) {
    if (!IsRewardedAdReady(place))
        return;
    Platform::FullScreenAd& ad = *rewardedAd;
    FireOn<RewardedAdDisplayedSignal>(ad.Opened, place);
    FireOn<RewardedSkippedSignal>(ad.DisplayFailed, place);
    FireOn<RewardedAdLoadClickedSignal>(ad.Clicked, place);
    FireOn<RewardedAdEligibleSignal>(ad.Paid, place);
    TrackAdRevenue(ad, "Rewarded", place);
    FireOn<RewardedAdCompletedSignal>(ad.RewardEarned, place);
    FireOn<RewardedAdClosedSignal>(ad.RewardEarned, place);
    // The callback is optional, and an empty one is not subscribed.
    if (onCompleted)
        ad.RewardEarned.Subscribe(*this, std::move(onCompleted));
    ad.Show();
}

void AdMobAdService::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) {
    const Platform::AdAnchor anchor = ToAdMobAdPosition(bannerAdsPosition);
    // Reusing the view also keeps the handlers below from being attached to it twice.
    if (bannerView) {
        bannerView->SetAnchor(anchor);
        bannerView->Show();
        return;
    }
    const std::string place = "Banner";
    bannerView = sdk.CreateView(settings.DefaultBannerAdId.Id(), {width, height}, anchor);
    FireOn<BannerAdLoadedSignal>(bannerView->Loaded, place);
    // Written out because `FireOn` passes on only the placement, while this signal carries the
    // error message too.
    bannerView->LoadFailed.Subscribe(*this, [this, place](const std::string& message) {
        signalBus.Fire(BannerAdLoadFailedSignal{{place, message}});
    });
    FireOn<BannerAdPresentedSignal>(bannerView->Opened, place);
    FireOn<BannerAdDismissedSignal>(bannerView->Closed, place);
    FireOn<BannerAdClickedSignal>(bannerView->Clicked, place);
    TrackAdRevenue(*bannerView, "Banner", place);
    bannerView->Load();
}

void AdMobAdService::HideBannedAd() {
    // The view is kept, so `ShowBannerAd` can show it again without another `Load`.
    if (bannerView)
        bannerView->Hide();
}

} // namespace Services
