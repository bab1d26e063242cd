/*
 * Receives the signals of the analytics service and turns an event into a call on one back end.
 * `EventTracked` waits for the subclass's setup, passes on changed properties, then either runs a
 * custom delegate or builds a name and parameters for `OnEvent`.
 */
#include "services/analytics/BaseTracker.h"

#include "foundation/utilities/StringExtension.h"

namespace Services {

BaseTracker::BaseTracker(SignalBus& signalBus, const AnalyticsEventCustomizationConfig& customizationConfig)
    : customizationConfig(customizationConfig) {
    signalBus.Subscribe<EventTrackedSignal>(*this, &BaseTracker::EventTracked);
    // Unlike events, a user id does not wait for `TrackerReady`, so `SetUserId` has to cope with
    // being called before the setup is complete.
    signalBus.Subscribe<SetUserIdSignal>(*this, [this](const SetUserIdSignal& signal) { SetUserId(signal.UserId); });
}

// A coroutine also so that what one tracker throws is logged, and does not keep the event from the next.
Task<> BaseTracker::EventTracked(EventTrackedSignal signal) {
    const Task<bool> ready = TrackerReady.GetTask();
    co_await Settled(ready);
    if (ready.IsFailed())
        co_return;
    if (signal.ChangedProps)
        OnChangedProps(*signal.ChangedProps);

    // `signal` is the coroutine's own copy, so this reference holds even if the wait above
    // outlasted the firing.
    const AnyEvent& event = signal.TrackedEvent;
    const TypeInfo& type = event.Type();
    if (const auto custom = CustomEventDelegates.find(type.id); custom != CustomEventDelegates.end()) {
        custom->second(event, signal.ChangedProps);
    } else if (!customizationConfig.IgnoreEvents.contains(type.id)) {
        // A `CustomEvent` brings its own name and properties, which are sent without renaming.
        const CustomEvent sent =
            type.id == typeid(CustomEvent)
                ? *event.As<CustomEvent>()
                : CustomEvent{.EventName = GetCorrectName(type.name), .EventProperties = ConvertObjectToDic(event)};
        // Mapping an event's name to an empty text in `CustomEventKeys` therefore keeps it from
        // being sent.
        if (!sent.EventName.empty())
            OnEvent(sent.EventName, sent.EventProperties);
    }
}

std::string BaseTracker::GetCorrectName(std::string_view rawName) const {
    const auto& keys = customizationConfig.CustomEventKeys;
    // Event and member names share one table: an entry for `Placement` renames that member in
    // whichever event has it.
    const auto custom = keys.find(rawName);
    return custom == keys.end() ? StringExtension::ToSnakeCase(rawName) : custom->second;
}

ValueMap BaseTracker::ConvertObjectToDic(const AnyEvent& record) const {
    ValueMap data;
    for (const MemberInfo& member : record.Type().members) {
        const std::string name = GetCorrectName(member.name);
        // `emplace` would silently keep the first value; throwing gives up the whole event
        // instead.
        if (!data.emplace(name, record.ValueOf(member)).second)
            throw std::logic_error(fmt::format("Two members of {} are sent as '{}'", record.Type().name, name));
    }
    return data;
}

} // namespace Services
