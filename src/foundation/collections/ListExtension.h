#pragma once

#include "engine/core/Random.h"
#include "foundation/collections/ListExtensions.h"

#include <map>
#include <unordered_set>

/// Picks from the engine's random source, and guarded insertion.
namespace Brevant::ListExtension {

using Elements::List;
using Elements::Of;
using std::ranges::input_range;

/// The elements at `amount` distinct positions, in the order drawn.
template <List Range>
std::vector<Of<Range>> GetListRandom(const Range& seedData, int amount) {
    const int count = ListExtensions::Count(seedData);
    if (amount > count)
        throw std::invalid_argument("amount exceeds the number of elements");
    std::vector<Of<Range>> picks;
    std::unordered_set<int> used;
    while (std::ssize(picks) < amount) {
        if (const int position = Engine::Random::Current().Range(0, count); used.insert(position).second)
            picks.push_back(Elements::At(seedData, position));
    }
    return picks;
}

/// `amount` draws from [rangeMin, rangeMax), repeats allowed.
inline std::vector<int> GetRandomListInt(int amount, int rangeMin = 0, int rangeMax = 100) {
    std::vector<int> draws(std::max(amount, 0));
    std::ranges::generate(draws, [&] { return Engine::Random::Current().Range(rangeMin, rangeMax); });
    return draws;
}

/// Throws for an empty list.
template <List Range>
Of<Range> RandomElement(const Range& list) {
    return Elements::At(list, Engine::Random::Current().Range(0, ListExtensions::Count(list)));
}

/// Every walk gives a new order.
template <input_range Range>
Enumerable<Of<Range>> ShuffleSource(Range&& source) {
    return Lazily(
        [](auto source) -> Enumerator<Of<Range>> {
            std::multimap<Engine::Guid, Of<Range>> shuffled;
            for (auto&& element : *source)
                shuffled.emplace(Engine::Random::Current().NewGuid(), element);
            for (auto& entry : shuffled)
                co_yield std::move(entry.second);
        },
        KeepSource(std::forward<Range>(source)));
}

/// Fewer than `count` when the source is shorter.
template <input_range Range>
Enumerable<Of<Range>> PickRandom(Range&& source, int count) {
    return IterTools::Slice(ShuffleSource(std::forward<Range>(source)), 0, count);
}

/// Throws for an empty source.
template <input_range Range>
Of<Range> PickRandom(Range&& source) {
    if (auto pick = ListExtensions::ElementAt(ShuffleSource(source), 0))
        return *std::move(pick);
    throw std::logic_error("The sequence contains no elements");
}

/// `count` picks from a copy of the source, filled up with `defaultValue` when it is shorter.
/// Among whole numbers a lone second argument is the default value, not a count.
template <input_range Range>
Enumerable<Of<Range>> PickRandomOrDefault(Range&& source, int count, Of<Range> defaultValue) {
    auto pool = Elements::ToList(source);
    if (std::ssize(pool) < count)
        pool.resize(count, defaultValue);
    return PickRandom(std::move(pool), count);
}

template <input_range Range>
    requires(!std::integral<Of<Range>>)
Enumerable<Of<Range>> PickRandomOrDefault(Range&& source, int count) {
    return PickRandomOrDefault(source, count, Of<Range>{});
}

template <input_range Range>
Of<Range> PickRandomOrDefault(Range&& source, Of<Range> defaultValue = {}) {
    return *PickRandomOrDefault(source, 1, std::move(defaultValue)).begin();
}

/// Inserts at `index`, or appends when the list has no such position.
template <List Range>
void TryInsert(Range& list, Of<Range> item, int index) {
    list.insert(CollectionExtensions::HasIndex(list, index) ? list.begin() + index : list.end(), std::move(item));
}

/// Finds the first match in a range or a pointer to one. Without a match `item` is the default value and `index` the
/// number of elements.
template <class Source, class T, std::predicate<const T&> Test>
bool TryGetItem(Source&& source, Test predicate, T& item, int& index) {
    if (Elements::IsNull(source))
        throw std::invalid_argument("source is null");
    if (Elements::IsNull(predicate))
        throw std::invalid_argument("predicate is null");
    index = 0;
    for (auto&& element : Elements::Target(source)) {
        if (std::invoke(predicate, element)) {
            item = element;
            return true;
        }
        ++index;
    }
    item = T{};
    return false;
}

} // namespace Brevant::ListExtension

namespace Brevant::Utils::ListExtension {

/// Every walk gives a new order.
template <std::ranges::input_range Range>
Enumerable<Elements::Of<Range>> Shuffle(Range&& items) {
    return Brevant::ListExtension::ShuffleSource(std::forward<Range>(items));
}

} // namespace Brevant::Utils::ListExtension
