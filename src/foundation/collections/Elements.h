#pragma once

#include <boost/describe.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// What the collection functions need to know about elements and containers.
namespace Brevant::Elements {

template <class Range>
using Of = std::ranges::range_value_t<Range>;

/// A pointer, a handle, an optional or a function wrapper. Plain values are never null.
template <class T>
concept Nullable = std::is_pointer_v<T> || std::is_null_pointer_v<T> ||
                   (!std::ranges::range<T> && requires(const T& value) { value.operator bool(); });

template <class T>
concept Dictionary = std::ranges::range<T> && requires { typename std::remove_cvref_t<T>::mapped_type; };

template <class T>
concept List = std::ranges::random_access_range<T> && std::ranges::sized_range<T>;

template <class Test, class Range>
concept TestOf = std::predicate<Test&, std::ranges::range_reference_t<Range>>;

template <class T>
bool IsNull(const T& value) {
    if constexpr (Nullable<T>)
        return !static_cast<bool>(value);
    else
        return false;
}

/// The object that `value` stands for: what it points to, or itself when it is a plain value.
template <class T>
auto& Target(T& value) {
    if constexpr (Nullable<std::remove_cv_t<T>>) {
        if (!value)
            throw std::invalid_argument("The element is null");
        return *value;
    } else {
        return value;
    }
}

/// The address of `Target(value)`, or null.
template <class T>
auto* AddressOf(T& value) {
    return IsNull(value) ? nullptr : std::addressof(Target(value));
}

/// A default-constructed value; for a smart pointer, one that holds a new object.
template <class T>
T New() {
    if constexpr (requires { typename T::element_type; })
        return std::make_unique<typename T::element_type>();
    else
        return T{};
}

/// Orders objects by their own comparison, never by address.
struct Less {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return Target(a) < Target(b);
    }
};

/// None for null; an enumerator's name; otherwise what fmt prints.
template <class T>
std::optional<std::string> TextOf(const T& value) {
    if (IsNull(value))
        return std::nullopt;
    if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(value);
    } else if constexpr (Nullable<T>) {
        return TextOf(*value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (const char* name = boost::describe::enum_to_string(value, nullptr))
                return name;
        }
        return fmt::to_string(+static_cast<std::underlying_type_t<T>>(value));
    } else {
        return fmt::to_string(value);
    }
}

/// Uses the container's own lookup when it has one.
template <std::ranges::input_range Range, class T>
bool Contains(const Range& range, const T& value) {
    if constexpr (requires { range.contains(value); })
        return range.contains(value);
    else
        return std::ranges::find(range, value) != std::ranges::end(range);
}

/// Adds at the end of a list, or wherever a set keeps the value.
template <class Collection, class T>
void Add(Collection& collection, T&& value) {
    collection.insert(collection.end(), std::forward<T>(value));
}

/// Adds a pair whose key must be new.
template <Dictionary Map>
void AddPair(Map& dictionary, typename Map::key_type key, typename Map::mapped_type value) {
    if (!dictionary.try_emplace(std::move(key), std::move(value)).second)
        throw std::invalid_argument("An item with the same key has already been added");
}

inline std::size_t CheckedIndex(int index, std::integral auto count) {
    if (index < 0 || std::cmp_greater_equal(index, count))
        throw std::out_of_range(fmt::format("Index {} is outside a collection of {}", index, count));
    return static_cast<std::size_t>(index);
}

template <List Range>
Of<Range> At(const Range& list, int index) {
    return std::ranges::begin(list)[CheckedIndex(index, std::ranges::size(list))];
}

template <std::ranges::input_range Range>
std::vector<Of<Range>> ToList(Range&& range) {
    std::vector<Of<Range>> list;
    for (auto&& element : range)
        list.push_back(element);
    return list;
}

} // namespace Brevant::Elements
