#pragma once

#include <map>
#include <set>

#include "engine/core/OrderedMap.h"
#include "engine/core/TypeOf.h"
#include "services/Prelude.h"

namespace Services {

/// Marks an analytics record: a plain struct, sent under its type's name with one parameter for each member in its
/// `DESCRIBE`. It needs no registration, and no description when it has no members.
struct IEvent {};

/// Parameters or user properties by name. An empty `Boxed` is an absent value.
using ValueMap = OrderedMap<std::string, Boxed>;

/// Sent under exactly this name with exactly these properties.
struct CustomEvent : IEvent {
    std::string EventName;
    std::optional<ValueMap> EventProperties;

    DESCRIBE(CustomEvent, (IEvent), EventName, EventProperties)
};

/// Any record together with its exact type; what functions take and return in place of an `IEvent`. Cheap to copy.
class AnyEvent {
public:
    template <std::derived_from<IEvent> Record>
    AnyEvent(Record record) : record(Box(std::move(record))) {}

    const TypeInfo& Type() const { return *record.type; }
    ObjectRef View() const { return record.View(); }
    /// Null unless the record is a `Record` or is described as derived from one.
    template <std::derived_from<IEvent> Record>
    const Record* As() const {
        return View().As<Record>();
    }
    /// One of `Type().members`, sharing the record's life.
    Boxed ValueOf(const MemberInfo& member) const {
        const ObjectRef value = member.In(record.object.get());
        return {std::shared_ptr<void>(record.object, value.address), value.type};
    }

private:
    Boxed record;
};

namespace EventExtension {
/// Of the record's type name.
std::string ToSnakeCase(const AnyEvent& event);
} // namespace EventExtension

/// What one tracker leaves out, and what it calls things.
struct AnalyticsEventCustomizationConfig {
    /// Exact record types.
    std::set<std::type_index> IgnoreEvents;
    /// From the name of a record type or member to the name that is sent.
    std::map<std::string, std::string, std::less<>> CustomEventKeys;
};

} // namespace Services
