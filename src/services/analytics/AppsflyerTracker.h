#pragma once

#include "foundation/logging/ILogService.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/BaseTracker.h"

namespace Services {

/// Sends every value as JSON text, and every `AdsRevenueEvent` as ad revenue instead of as an event.
class AppsflyerTracker final : public BaseTracker {
public:
    AppsflyerTracker(ILogService& logger, SignalBus& signalBus, AnalyticConfig& analyticConfig,
                     AnalyticsEventCustomizationConfig& customizationConfig, Platform::IAttributionSdk& sdk);

    void TrackAdsRevenue(const AnyEvent& event);

private:
    Task<> TrackerSetup() override;
    void SetUserId(const std::string& userId) override { sdk.SetCustomerUserId(userId); }
    void OnChangedProps(const ValueMap& changedProps) override;
    void OnEvent(const std::string& name, const std::optional<ValueMap>& data) override;

    const AnalyticConfig& analyticConfig;
    Platform::IAttributionSdk& sdk;

    DESCRIBE(AppsflyerTracker, (BaseTracker))
};

} // namespace Services
