/*
 * Stores the player's properties by snake case key and collects the changed ones for the next
 * event.
 */
#include "services/analytics/UserProperties.h"

#include "engine/core/Log.h"
#include "foundation/utilities/StringExtension.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/IAnalyticServices.h"

namespace Services {

using StringExtension::ToJson;
using StringExtension::ToSnakeCase;

void UserProperties::Set(const std::string& name, Boxed value) {
    if (!value)
        return;
    const std::string key = ToSnakeCase(name);
    // Creates an empty entry for a new key, whose missing type then differs from that of `value`,
    // so a first value counts as a change.
    Boxed& stored = store[key];
    if (stored.type == value.type && ToJson(stored) == ToJson(value))
        return;
    stored = value;
    ChangedProps[key] = std::move(value);
    PropertyChanged.Fire(*this, name);
}

ObjectRef UserProperties::Find(const std::string& name, const TypeInfo& type) const {
    const std::string key = ToSnakeCase(name);
    const auto found = store.find(key);
    if (found == store.end())
        return {};
    // The mismatch is only logged here; the cast in `Get` then yields null and so the empty value.
    if (!found->second.type->IsA(type.id))
        Log::Error(fmt::format("attempted to get {} by wrong type {}", key, type.name));
    return found->second.View();
}

void UserProperties::SetLocation(const std::string& next) {
    std::optional<std::string> previous;
    if (store.contains("location"))
        previous = Location();
    if (previous == next)
        return;
    // Stored before the event is tracked, so that both changed properties can travel with it. On
    // the first location `previous` is none and `LocationPrev` stays as it was.
    Set("Location", next);
    LocationPrev.Set(previous);
    analyticServices.Track(LocationChange{.LocationNext = next, .LocationPrev = previous});
}

} // namespace Services
