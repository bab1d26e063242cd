/*
 * Listens to the mediator's paid-impression events for a fixed list of ad formats and turns a
 * report into one `AdsRevenueEvent`, which goes to the signal bus first and to analytics second.
 */
#include "services/ads/applovin/ApplovinAdRevenueTracker.h"

#include "services/analytics/AnalyticEvents.h"

namespace Services {

ApplovinAdRevenueTracker::ApplovinAdRevenueTracker(IAnalyticServices& analyticServices, SignalBus& signalBus,
                                                   Platform::IMediationSdk& sdk)
    : analyticServices(analyticServices), signalBus(signalBus) {
    using enum Platform::AdFormat;
    // The mediator keeps separate events per format, so revenue from a format left out of this
    // list would go unreported.
    for (const auto format :
         {Banner, Interstitial, Rewarded, AppOpen, CrossPromotion, MediumRectangle, RewardedInterstitial})
        sdk.Events(format).RevenuePaid.Subscribe(*this, &ApplovinAdRevenueTracker::OnRevenuePaid);
}

void ApplovinAdRevenueTracker::OnRevenuePaid(const std::string& adUnitId,
                                             const std::optional<Platform::MediatedAd>& ad) {
    // Network, format, placement and amount are all read from the ad, so a report without one is
    // dropped.
    if (!ad)
        return;
    const AdsRevenueEvent event{.AdsRevenueSourceId = AdRevenueConstants::ARSourceAppLovinMAX,
                                .AdNetwork = ad->networkName,
                                .AdUnit = adUnitId,
                                .AdFormat = ad->format,
                                .Placement = ad->placement,
                                .Currency = "USD",
                                .Revenue = ad->revenue};
    signalBus.Fire(AdRevenueSignal{event});
    analyticServices.Track(event);
}

} // namespace Services
