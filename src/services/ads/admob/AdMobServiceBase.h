#pragma once

#include "engine/di/SignalBus.h"
#include "platform/sdk/AdSdks.h"
#include "services/ads/ThirdPartiesConfig.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/IAnalyticServices.h"

namespace Services {

/// What the two AdMob services have in common.
class AdMobServiceBase : public Owner {
protected:
    AdMobServiceBase(const ThirdPartiesConfig& config, SignalBus& signalBus, IAnalyticServices& analyticService,
                     Platform::IAdNetworkSdk& sdk)
        : settings(config.AdSettings.AdMob), signalBus(signalBus), sdk(sdk), analyticService(analyticService) {}

    /// Fires `Signal` with `placement` whenever the ad raises `event`.
    template <class Signal, class... Arguments>
    void FireOn(Event<Arguments...>& event, std::string placement = {}) {
        event.Subscribe(*this, [this, placement] { signalBus.Fire(Signal{placement}); });
    }

    /// Tracks every payment for the ad. The SDK's own currency code is not used.
    void TrackAdRevenue(Platform::NetworkAd& ad, std::string format, std::string placement) {
        ad.Paid.Subscribe(*this, [this, format, placement](const Platform::AdValue& value) {
            analyticService.Track(AdsRevenueEvent{.AdsRevenueSourceId = "AdMob",
                                                  .AdNetwork = "AdMob",
                                                  .AdFormat = format,
                                                  .Placement = placement,
                                                  .Currency = "USD",
                                                  .Revenue = value.Amount()});
        });
    }

    const AdMobSettings& settings;
    SignalBus& signalBus;
    Platform::IAdNetworkSdk& sdk;

private:
    IAnalyticServices& analyticService;
};

} // namespace Services
