#pragma once

#include "engine/di/SignalBus.h"
#include "platform/sdk/AdSdks.h"
#include "services/ads/IAdServices.h"
#include "services/analytics/IAnalyticServices.h"

namespace Services {

/// Fires and tracks an `AdsRevenueEvent` for every impression that the mediator pays for.
class ApplovinAdRevenueTracker final : public Owner, public IAdRevenueTracker {
public:
    ApplovinAdRevenueTracker(IAnalyticServices& analyticServices, SignalBus& signalBus, Platform::IMediationSdk& sdk);

private:
    void OnRevenuePaid(const std::string& adUnitId, const std::optional<Platform::MediatedAd>& ad);

    IAnalyticServices& analyticServices;
    SignalBus& signalBus;

    DESCRIBE(ApplovinAdRevenueTracker, (IAdRevenueTracker))
};

} // namespace Services
