#pragma once

#include "platform/sdk/AnalyticsSdks.h"
#include "services/analytics/BaseTracker.h"

namespace Services {

/// The back end's naming rules. Each check gives `Valid`, or the reason for refusing. Lengths count UTF-16 units.
namespace FirebaseExtension {

inline constexpr std::string_view Valid = "Valid";

std::string_view IsNameValid(std::string_view name);
std::string_view IsParameterValueValid(const Boxed& value);

} // namespace FirebaseExtension

/// Gives values the types that the SDK takes: integers, fractions and texts as they are, anything else as JSON text.
class FirebaseAnalytics {
public:
    explicit FirebaseAnalytics(Platform::IAnalyticsSdk& sdk) : sdk(sdk) {}

    void SetUserId(const std::string& userId) { sdk.SetUserId(userId); }
    /// Every value as JSON text, so a text keeps its quotes.
    void SetUserProperty(const ValueMap& properties);
    void LogEvent(const std::string& eventName, const ValueMap& parameters = {});

private:
    Platform::IAnalyticsSdk& sdk;
};

/// Drops, with an error in the log, an event that breaks the back end's rules.
class FirebaseAnalyticTracker final : public BaseTracker {
public:
    FirebaseAnalyticTracker(SignalBus& signalBus, AnalyticsEventCustomizationConfig& customizationConfig,
                            Platform::IAnalyticsSdk& sdk);

    /// Logs the first entry that breaks a rule.
    static bool CheckConventions(const ValueMap& data);

private:
    Task<> TrackerSetup() override;
    void SetUserId(const std::string& userId) override { analytics.SetUserId(userId); }
    void OnChangedProps(const ValueMap& changedProps) override { analytics.SetUserProperty(changedProps); }
    void OnEvent(const std::string& name, const std::optional<ValueMap>& data) override;

    FirebaseAnalytics analytics;

    DESCRIBE(FirebaseAnalyticTracker, (BaseTracker))
};

} // namespace Services
