#pragma once

#include "engine/di/SignalBus.h"
#include "services/analytics/IAnalyticServices.h"

namespace Services {

/// Turns tracked events into a name and parameters for one back end. Every registered subclass is created at start,
/// and calls `Init` at the end of its constructor.
class BaseTracker : public Owner {
public:
    using EventDelegate = std::function<void(const AnyEvent&, const std::optional<ValueMap>& changedProps)>;

    /// The customisation's name for it, or else its snake case.
    std::string GetCorrectName(std::string_view rawName) const;
    /// Every described member under its correct name. Throws when two get the same one.
    ValueMap ConvertObjectToDic(const AnyEvent& record) const;

protected:
    BaseTracker(SignalBus& signalBus, const AnalyticsEventCustomizationConfig& customizationConfig);

    void Init() { TrackerSetup(); }

    /// Starts the back end, and completes `TrackerReady`.
    virtual Task<> TrackerSetup() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// Before the event that they came with, even one that is then ignored.
    virtual void OnChangedProps(const ValueMap& changedProps) = 0;
    virtual void OnEvent(const std::string& name, const std::optional<ValueMap>& data) = 0;

    /// Events wait for it, in order. If it fails or is cancelled they are dropped.
    CompletionSource<bool> TrackerReady;
    /// By exact record type: replaces the sending, and holds over the ignore list.
    std::map<std::type_index, EventDelegate> CustomEventDelegates;

private:
    Task<> EventTracked(EventTrackedSignal signal);

    const AnalyticsEventCustomizationConfig& customizationConfig;

    DESCRIBE(BaseTracker, ())
};

} // namespace Services
