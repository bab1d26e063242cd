#pragma once

#include "engine/core/TypeOf.h"

/// Compact JSON for every described type. Enumerations are numbers, maps are objects, an empty optional or pointer is
/// null, and a pointer that leads back to an object being written is left out.
namespace Engine::Json {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    /// Writes "$type" into an object whose class is not the declared one. Reading always honours it.
    bool typeNames = true;
};

std::string Write(ObjectRef value, Options options = {});

/// Fills `value` in place, in time proportional to the text: unknown members are ignored, missing ones keep what they
/// hold, lists and maps are replaced. Throws `Error` with the path for what is not of its type, a key given twice and
/// a null record, list or map. A `Boxed` gets a bool, `std::int64_t`, double, text, or a vector or `OrderedMap` of it.
void Read(std::string_view text, ObjectRef value);

template <class T>
std::string Serialize(const T& value, Options options = {}) {
    return Write(ReflectDynamic(value), options);
}

template <class T>
T Deserialize(std::string_view text) {
    T value{};
    Read(text, Reflect(value));
    return value;
}

} // namespace Engine::Json
