#pragma once

#include <vector>

#include "blueprints/Prelude.h"
#include "engine/core/Calendar.h"
#include "engine/core/Describe.h"

// Types of table members for which neither the language nor the engine has one.
namespace Rowvane {

using Decimal = long double;
using ByteArray = std::vector<std::uint8_t>;

/// An absolute address.
struct Uri {
    std::string text;

    std::string ToText() const { return text; }
    static std::optional<Uri> Parse(std::string_view text);
    bool operator==(const Uri&) const = default;
};

/// An instant that remembers the zone it was written in.
struct DateTimeOffset {
    DateTime utc;
    std::chrono::minutes offset{};

    std::string ToText() const;
    /// ISO 8601. A text without a zone is local time.
    static std::optional<DateTimeOffset> Parse(std::string_view text);
};

// Each of these stands for a whole family of types in a `TypeConverterCache`.
struct EnumBase {};
struct ArrayBase {};
struct ReadOnlyCollectionBase {};

/// Read like a list, but an empty cell is none, and written as JSON.
template <class T>
struct Array : std::vector<T>, ArrayBase {
    using std::vector<T>::vector;

    DESCRIBE(Array, (ArrayBase))
};

/// Read like a list, and never written back.
template <class T>
struct ReadOnlyCollection : std::vector<T>, ReadOnlyCollectionBase {
    using std::vector<T>::vector;

    DESCRIBE(ReadOnlyCollection, (ReadOnlyCollectionBase))
};

} // namespace Rowvane
