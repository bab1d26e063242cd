/*
 * Checks the unit ids, starts the AdMob SDK and then runs two independent jobs: one keeps an
 * app-open ad in `aoaAdLoadedInstance`, the other repeats a pass over the listed rectangle
 * positions. The app-open job ends when an ad is held, and `ShowAOAAds` starts it again after
 * taking that ad out. A rectangle is tracked in `mrecRequests` while it loads and enters
 * `positionToMRECBannerView` on its first success, which is what makes it ready to show.
 */
#include "services/ads/admob/AdMobWrapper.h"

#include "services/ads/AdAnchors.h"
#include "services/ads/AdSignals.h"

namespace Services {
namespace {

// The pause between two passes, and so roughly the longest time a failed rectangle waits for its
// next attempt.
constexpr double mrecPassSeconds = 5;

// Throws the first message when the default id is empty and a placement's id is empty too, and the
// second when two placements share an id. With placements on A and B, a default of A passes; with
// both placements on A, the set holds 1 id against 2 entries and the check fails.
void VerifyIds(const AdId& defaultId, const Dictionary_AdPlacement_AdId& customIds, const char* defaultIsDuplicated,
               const char* customIsDuplicated) {
    std::set<std::string> distinct;
    for (const auto& [placement, id] : customIds)
        distinct.insert(id.Id());
    // A default id that is set may serve a placement as well.
    if (defaultId.Id().empty() && distinct.contains(defaultId.Id()))
        throw std::logic_error(defaultIsDuplicated);
    if (distinct.size() != customIds.size())
        throw std::logic_error(customIsDuplicated);
}

} // namespace

void AdMobWrapper::Initialize() {
    VerifySetting();
    Init();
}

void AdMobWrapper::VerifySetting() const {
    VerifyIds(settings.DefaultInterstitialAdId, settings.CustomInterstitialAdIds,
              "The default interstitial id is duplicated with custom interstitial Id",
              "There is duplicated interstitial admob ads service");
    VerifyIds(settings.DefaultRewardedAdId, settings.CustomRewardedAdIds,
              "The default rewarded id is duplicated with custom rewarded Id",
              "There is duplicated Rewarded video admob ads service");
}

Task<> AdMobWrapper::Init() {
    logService.Log("AOA start init");
    co_await sdk.Initialize();
    logService.Log("AOA finished init");
    // Not awaited, so the retries of the app-open ad do not hold up the rectangle passes below.
    LoadAppOpenAd();
    for (;;) {
        LoadAllMRec();
        co_await Delay(mrecPassSeconds);
    }
}

Task<> AdMobWrapper::LoadAppOpenAd() {
    const std::string id = settings.AOAAdId.Id();
    // An ad that has been held for four hours counts as absent: one loaded at 10:00 is replaced if
    // this runs at 14:00.
    while (!aoaAdLoadedInstance.IsAoaAdAvailable()) {
        const Platform::AdLoadResult result = co_await sdk.Load(Platform::AdFormat::AppOpen, id);
        if (result.ad) {
            signalBus.Fire(AppOpenLoadedSignal{});
            // The wait is a member and outlives this call, so it is reset here for the next ad to
            // start from the shortest one.
            currentAOASleepLoadingTime = minAOASleepLoadingTime;
            WatchAppOpenAd(*result.ad);
            aoaAdLoadedInstance = {result.ad, Calendar::UtcNow()};
            co_return;
        }
        logService.Log(fmt::format("Failed to load the ad. (reason: {}), id: {}", result.error, id));
        signalBus.Fire(AppOpenLoadFailedSignal{});
        co_await Delay(currentAOASleepLoadingTime);
        // Repeated failures wait 8, 16, 32 and then 64 seconds, and stay at 64.
        currentAOASleepLoadingTime = std::min(currentAOASleepLoadingTime * 2, maxAOASleepLoadingTime);
    }
    logService.Log("AOA ads was already loaded");
}

void AdMobWrapper::WatchAppOpenAd(Platform::FullScreenAd& ad) {
    ad.Opened.Subscribe(*this, [this] {
        logService.Log("Displayed app open ad");
        signalBus.Fire(AppOpenFullScreenContentOpenedSignal{});
        IsShowingAOAAd = true;
    });
    ad.Closed.Subscribe(*this, [this] {
        logService.Log("Closed app open ad");
        signalBus.Fire(AppOpenFullScreenContentClosedSignal{});
        IsShowingAOAAd = false;
    });
    ad.DisplayFailed.Subscribe(*this, [this](const std::string& message) {
        logService.Log(fmt::format("Failed to present the ad (reason: {})", message));
        signalBus.Fire(AppOpenFullScreenContentFailedSignal{});
    });
    ad.ImpressionRecorded.Subscribe(*this, [this] { logService.Log("Recorded ad impression"); });
    WatchPayments(ad, "AOA");
}

void AdMobWrapper::ShowAOAAds() {
    if (!aoaAdLoadedInstance.appOpenAd)
        throw std::logic_error("No app-open ad is loaded");
    // The slot is emptied before the reload, because `LoadAppOpenAd` would otherwise find an ad
    // available and load nothing. The pointer taken out keeps the ad alive until `Show` returns.
    std::exchange(aoaAdLoadedInstance.appOpenAd, nullptr)->Show();
    LoadAppOpenAd();
}

void AdMobWrapper::WatchPayments(Platform::NetworkAd& ad, std::string format) {
    // The back ends know rectangles under this placement too.
    TrackAdRevenue(ad, std::move(format), "AOA");
    ad.Paid.Subscribe(*this, [this](const Platform::AdValue& value) {
        logService.Log(fmt::format("Received paid event. (currency: {}, value: {}", value.currencyCode, value.micros));
    });
}

void AdMobWrapper::LoadAllMRec() {
    for (const auto& [position, id] : settings.MRECAdIds)
        LoadMREC(position);
}

void AdMobWrapper::LoadMREC(AdViewPosition adViewPosition) {
    // The handlers below keep this reference. That works because a `std::map` does not move its
    // entries when others are added.
    MRECRequest& request = mrecRequests[adViewPosition];
    // A position that has loaded once is never requested again from here. One that failed has
    // `isLoading` cleared, so the next pass gives it a new view.
    if (IsMRECReady(adViewPosition) || request.isLoading)
        return;
    // `isLoading` is set before `Load` is called, so a result that arrives at once is not
    // overwritten.
    request = {sdk.CreateView(settings.MRECAdIds.at(adViewPosition).Id(), Platform::mediumRectangleSize,
                              ToAdMobAdPosition(adViewPosition)),
               true};
    Platform::AdView& view = *request.view;
    view.Loaded.Subscribe(*this, [this, &request, adViewPosition] {
        request.isLoading = false;
        // Only the first load hides it: a later one refreshes a view that the game may be showing.
        if (positionToMRECBannerView.emplace(adViewPosition, request.view).second)
            request.view->Hide();
    });
    view.LoadFailed.Subscribe(*this, [&request] { request.isLoading = false; });
    FireOn<MRecAdLoadedSignal>(view.Loaded);
    FireOn<MRecAdLoadFailedSignal>(view.LoadFailed);
    FireOn<MRecAdClickedSignal>(view.Clicked);
    FireOn<MRecAdDisplayedSignal>(view.Opened);
    FireOn<MRecAdDismissedSignal>(view.Closed);
    WatchPayments(view, "MREC");
    view.Load();
}

void AdMobWrapper::HideAllMREC() {
    // Goes through loaded views only; one that is still loading is hidden by its own `Loaded`
    // handler.
    for (const auto& [position, view] : positionToMRECBannerView)
        view->Hide();
}

std::string AdMobWrapper::GetInterstitialAdsIdByPlace(const std::string& place) const {
    // A place without an entry of its own gets the default unit's id, not an empty string.
    const auto custom = settings.CustomInterstitialAdIds.find(AdPlacement::PlacementWithName(place));
    return (custom == settings.CustomInterstitialAdIds.end() ? settings.DefaultInterstitialAdId : custom->second).Id();
}

} // namespace Services
