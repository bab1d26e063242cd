#pragma once

#include <tuple>

#include <boost/describe.hpp>

/// Describes a class, from inside it: `DESCRIBE(Lamp, (Component, ISwitch), bulb, brightness, signalBus, Toggle)`.
/// List the bases that matter to anybody, and the members that are stored, set by content, injected, or (member
/// functions) called from content. Enumerations use `BOOST_DESCRIBE_ENUM`.
#define DESCRIBE(Type, Bases, ...) BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())

/// Attaches values derived from `Engine::Attribute` to a class, from inside it. Subclasses do not inherit them.
#define ATTRIBUTES(Type, ...)                                                                                          \
    [[maybe_unused]] friend auto DescribeAttributes(Type**) {                                                          \
        return std::tuple{__VA_ARGS__};                                                                                \
    }

namespace Engine {

struct Attribute {
    virtual ~Attribute() = default;
};

} // namespace Engine
