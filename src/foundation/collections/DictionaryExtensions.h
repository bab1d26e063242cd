#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"
#include "foundation/collections/Elements.h"

#include <any>

namespace Brevant::DictionaryExtensions {

/// The value under `key`, made by `valueFunc` on a miss only. The reference lasts as long as the dictionary's own
/// do: for an ordered map, until its next change.
template <Elements::Dictionary Map, std::invocable Factory>
    requires std::convertible_to<std::invoke_result_t<Factory&>, typename Map::mapped_type>
typename Map::mapped_type& GetOrAdd(Map& dictionary, const typename Map::key_type& key, Factory valueFunc) {
    if (!dictionary.contains(key))
        Elements::AddPair(dictionary, key, valueFunc());
    return dictionary.at(key);
}

/// The awaitable form; the dictionary must outlive the task. Of two overlapping calls for one missing key, both run
/// their factory and the later to finish fails.
template <Elements::Dictionary Map, std::invocable Factory, class Value = typename Map::mapped_type>
    requires std::same_as<std::invoke_result_t<Factory&>, Engine::Task<Value>>
Engine::Task<Value> GetOrAdd(Map& dictionary, typename Map::key_type key, Factory valueFunc) {
    if (!dictionary.contains(key))
        Elements::AddPair(dictionary, key, co_await valueFunc());
    co_return dictionary.at(key);
}

} // namespace Brevant::DictionaryExtensions

/// A `source` here is a dictionary, or a pointer or optional to one, where null counts as empty.
namespace Brevant::DictionaryExtension {

namespace Detail {

template <class Source>
using MapOf = std::remove_cvref_t<decltype(Elements::Target(std::declval<const Source&>()))>;

template <class Source>
concept MaybeDictionary = Elements::Dictionary<MapOf<Source>>;

template <class Source, class Visitor>
void ForEachPair(const Source& source, Visitor visit) {
    if constexpr (!std::is_null_pointer_v<Source>) {
        if (const auto* dictionary = Elements::AddressOf(source)) {
            for (const auto& [key, value] : *dictionary)
                visit(key, value);
        }
    }
}

template <class Value, class Source, class Converter>
Engine::OrderedMap<std::string, Value> KeyedByText(const Source& source, Converter convert) {
    Engine::OrderedMap<std::string, Value> result;
    ForEachPair(source, [&](const auto& key, const auto& value) {
        Elements::AddPair(result, Elements::TextOf(key).value_or(""), convert(value));
    });
    return result;
}

} // namespace Detail

/// None when the key is absent or its value is null.
template <Elements::Dictionary Map>
std::optional<std::string> TryGetString(const Map& source, const typename Map::key_type& key) {
    const auto found = source.find(key);
    return found == source.end() ? std::nullopt : Elements::TextOf(found->second);
}

/// A key keeps the value of the earliest dictionary that has it.
template <Detail::MaybeDictionary Source, class... Others>
Detail::MapOf<Source> Merge(const Source& source, const Others&... dictionaries) {
    Detail::MapOf<Source> combined;
    const auto addMissing = [&](const auto& key, const auto& value) { combined.try_emplace(key, value); };
    Detail::ForEachPair(source, addMissing);
    (Detail::ForEachPair(dictionaries, addMissing), ...);
    return combined;
}

template <Detail::MaybeDictionary Source>
Detail::MapOf<Source> Copy(const Source& source) {
    return Merge(source);
}

/// "{x=1,y=}": null gives no text.
template <Elements::Dictionary Map>
std::string ToDebugString(const Map& dictionary) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : dictionary)
        pairs.push_back(Elements::TextOf(key).value_or("") + "=" + Elements::TextOf(value).value_or(""));
    return fmt::format("{{{}}}", fmt::join(pairs, ","));
}

/// Throws when two keys have the same text.
template <Detail::MaybeDictionary Source>
Engine::OrderedMap<std::string, std::any> ToGeneric(const Source& source) {
    return Detail::KeyedByText<std::any>(source, [](const auto& value) { return std::any(value); });
}

/// Throws when two keys have the same text.
template <Detail::MaybeDictionary Source>
Engine::OrderedMap<std::string, std::optional<std::string>> ToStringVals(const Source& source) {
    return Detail::KeyedByText<std::optional<std::string>>(source,
                                                           [](const auto& value) { return Elements::TextOf(value); });
}

} // namespace Brevant::DictionaryExtension
