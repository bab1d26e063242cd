/*
 * Passes tracked events to the AppsFlyer SDK. The constructor registers a delegate for ad revenue
 * and then runs the setup, which configures and starts the SDK and completes `TrackerReady`. Until
 * then the base class holds events back; afterwards they arrive in `OnEvent`, or in
 * `TrackAdsRevenue` if they are paid impressions.
 */
#include "services/analytics/AppsflyerTracker.h"

#include "engine/core/Log.h"
#include "foundation/utilities/StringExtension.h"
#include "services/analytics/AnalyticEvents.h"

namespace Services {
namespace {

using Platform::IAttributionSdk;

// A number 5 becomes `5`, while a text keeps its JSON quotes: `a` becomes `"a"`.
IAttributionSdk::Texts ToJsonTexts(const ValueMap& values) {
    IAttributionSdk::Texts texts;
    for (const auto& [key, value] : values)
        texts.emplace(key, StringExtension::ToJson(value));
    return texts;
}

// Compares by text; an unknown or empty id counts as `Custom`.
IAttributionSdk::MediationNetwork MediationOf(std::string_view sourceId) {
    using enum IAttributionSdk::MediationNetwork;
    using namespace AdRevenueConstants;
    if (sourceId == ARSourceAppLovinMAX)
        return AppLovinMax;
    if (sourceId == ARSourceIronSource)
        return IronSource;
    if (sourceId == ARSourceAdMob)
        return AdMob;
    return sourceId == ARSourceEngineAds ? EngineAds : Custom;
}

} // namespace

AppsflyerTracker::AppsflyerTracker(ILogService& logger, SignalBus& signalBus, AnalyticConfig& analyticConfig,
                                   AnalyticsEventCustomizationConfig& customizationConfig, IAttributionSdk& sdk)
    : BaseTracker(signalBus, customizationConfig), analyticConfig(analyticConfig), sdk(sdk) {
    // Registered before `Init`, so the replacement is in place when the first event is let
    // through.
    CustomEventDelegates[typeid(AdsRevenueEvent)] = [this](const AnyEvent& event, const auto&) {
        TrackAdsRevenue(event);
    };
    // Called here and not in the base constructor, where the virtual `TrackerSetup` would not yet
    // reach this class and `sdk` would not be set.
    Init();
    if (customizationConfig.CustomEventKeys.empty())
        logger.Error("CustomEventKeys is empty, please Init in your ProjectInstaller");
}

Task<> AppsflyerTracker::TrackerSetup() {
    Log::Info("setting up appsflyer tracker");
    // Key, debug flag and ad revenue are set up before the SDK starts, and events are released
    // last.
    sdk.InitSdk(analyticConfig.AppsflyerDevKey(), AnalyticConfig::AppsflyerAppId());
    sdk.SetIsDebug(analyticConfig.AppsflyerIsDebug());
    sdk.StartAdRevenue();
    sdk.StartSdk();
    TrackerReady.SetResult(true);
    // Makes this a coroutine, as nothing in it is awaited; without it the function would have to
    // return a task itself.
    co_return;
}

void AppsflyerTracker::OnChangedProps(const ValueMap& changedProps) {
    sdk.SetAdditionalData(ToJsonTexts(changedProps));
}

void AppsflyerTracker::OnEvent(const std::string& name, const std::optional<ValueMap>& data) {
    Log::Info("Appsflyer: On Event " + name);
    sdk.SendEvent(name, data ? ToJsonTexts(*data) : IAttributionSdk::Texts());
}

void AppsflyerTracker::TrackAdsRevenue(const AnyEvent& event) {
    // The method is public, so it can be handed an event of another type.
    const auto* paid = event.As<AdsRevenueEvent>();
    if (!paid) {
        Log::Error("trackedEvent in AdsRevenue is not of correct type");
        return;
    }
    // These extras are plain texts, not JSON, and a missing ad unit becomes an empty one. The
    // quantity is 1 because one event stands for one impression.
    sdk.LogAdRevenue(paid->AdNetwork, MediationOf(paid->AdsRevenueSourceId), paid->Revenue, paid->Currency,
                     {{"ad_unit", paid->AdUnit.value_or("")}, {"placement", paid->Placement}, {"af_quantity", "1"}});
}

} // namespace Services
