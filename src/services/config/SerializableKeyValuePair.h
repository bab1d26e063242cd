/*
 * Converts between standard pairs and pairs whose halves can be described to content, for one pair
 * or a whole list. The list functions share one projection helper and differ only in what they
 * take from each element.
 */
#pragma once

#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Describe.h"

namespace Services {

/// A pair whose halves have names in content: `{Key: colour, Value: red}`.
template <class K, class V>
struct SerializableKeyValuePair {
    K Key{};
    V Value{};

    static SerializableKeyValuePair FromKeyValuePair(const std::pair<K, V>& pair) { return {pair.first, pair.second}; }
    std::pair<K, V> ToKeyValuePair() const { return {Key, Value}; }

    DESCRIBE(SerializableKeyValuePair, (), Key, Value)
};

using StringStringKeyValuePair = SerializableKeyValuePair<std::string, std::string>;

/// Every list keeps the order of its input.
namespace SerializableKeyValuePairExtension {
namespace Detail {

// Needs a range whose begin and end have the same type. The projection may be a lambda, a method
// pointer or a member pointer, since the view invokes it on each item.
auto Project(const std::ranges::forward_range auto& items, auto projection) {
    auto view = items | std::views::transform(projection);
    // The parentheses matter: braces would deduce a vector holding the two iterators. The element
    // type is the projection's result without its reference, so the list owns copies.
    return std::vector(view.begin(), view.end());
}

} // namespace Detail

// Map entries are pairs with a const key; dropping the const keeps the result assignable and of
// the same type as one made from a plain pair.
template <class K, class V>
SerializableKeyValuePair<std::remove_const_t<K>, V> ToSerializableKeyValuePair(const std::pair<K, V>& pair) {
    return {pair.first, pair.second};
}

auto ToSerializableKeyValuePairs(const std::ranges::forward_range auto& pairs) {
    return Detail::Project(pairs, [](const auto& pair) { return ToSerializableKeyValuePair(pair); });
}

template <class K, class V>
std::vector<std::pair<K, V>> ToKeyValuePairs(const std::vector<SerializableKeyValuePair<K, V>>& pairs) {
    return Detail::Project(pairs, &SerializableKeyValuePair<K, V>::ToKeyValuePair);
}

template <class K, class V>
std::vector<K> Keys(const std::vector<SerializableKeyValuePair<K, V>>& pairs) {
    return Detail::Project(pairs, &SerializableKeyValuePair<K, V>::Key);
}

template <class K, class V>
std::vector<V> Values(const std::vector<SerializableKeyValuePair<K, V>>& pairs) {
    return Detail::Project(pairs, &SerializableKeyValuePair<K, V>::Value);
}

} // namespace SerializableKeyValuePairExtension
} // namespace Services
