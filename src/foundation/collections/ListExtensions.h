#pragma once

#include "foundation/collections/IterTools.h"

#include <limits>
#include <random>
#include <typeindex>

namespace Brevant::ListExtensions {

using Elements::List;
using Elements::Of;
using Elements::TestOf;
using std::ranges::input_range;

template <input_range Range>
int Count(Range&& source) {
    return static_cast<int>(std::ranges::distance(source));
}

/// True when the value was not null and so was added.
template <input_range Collection>
bool AddNonNull(Collection& set, Of<Collection> val) {
    if (Elements::IsNull(val))
        return false;
    Elements::Add(set, std::move(val));
    return true;
}

/// Throws when the key is already there.
template <Elements::Dictionary Map>
void AddNonNullKey(Map& dict, typename Map::key_type key, typename Map::mapped_type val) {
    if (!Elements::IsNull(key))
        Elements::AddPair(dict, std::move(key), std::move(val));
}

template <Elements::Dictionary Map>
typename Map::mapped_type GetOrDefault(const Map& dictionary, const typename Map::key_type& key) {
    const auto found = Elements::IsNull(key) ? dictionary.end() : dictionary.find(key);
    return found == dictionary.end() ? typename Map::mapped_type{} : found->second;
}

/// The matching elements, then the others.
template <input_range Range, TestOf<Range> Test>
auto SplitOnPredicate(Range&& list, Test predicate) {
    std::pair<std::vector<Of<Range>>, std::vector<Of<Range>>> split;
    std::ranges::partition_copy(list, std::back_inserter(split.first), std::back_inserter(split.second), predicate);
    return split;
}

template <input_range Range>
Enumerable<Of<Range>> EveryNthElement(Range&& list, int n) {
    if (n == 0)
        throw std::invalid_argument("n must not be 0");
    return IterTools::Slice(std::forward<Range>(list), 0, std::numeric_limits<int>::max(), n);
}

/// The run-time type of each element, or of what it points to.
template <input_range Range>
auto Types(Range&& set) {
    return std::views::transform(std::forward<Range>(set), [](const auto& element) {
        const auto& object = Elements::Target(element);
        return std::type_index(typeid(object));
    });
}

/// None when the sequence has no such position.
template <input_range Range>
std::optional<Of<Range>> ElementAt(Range&& list, int index) {
    if (index < 0)
        return std::nullopt;
    const auto end = std::ranges::end(list);
    auto position = std::ranges::begin(list);
    std::ranges::advance(position, index, end);
    return position == end ? std::nullopt : std::optional<Of<Range>>(std::in_place, *position);
}

template <input_range Range>
Of<Range> GetAtIndexOrDefault(Range&& list, int index, Of<Range> defaultVal = {}) {
    return ElementAt(list, index).value_or(std::move(defaultVal));
}

/// The position of the first match, or -1.
template <input_range Range, TestOf<Range> Test>
int IndexOf(Range&& list, Test test) {
    int index = 0;
    for (auto&& element : list) {
        if (std::invoke(test, element))
            return index;
        ++index;
    }
    return -1;
}

template <List Range, TestOf<Range> Test>
int FirstIndex(Range&& list, Test func) {
    return IndexOf(list, std::move(func));
}

/// (true, the element) when there is at least one and all are equal, else (false, default).
template <input_range Range>
std::pair<bool, Of<Range>> AllSame(Range&& set) {
    if constexpr (!std::ranges::forward_range<Range>) {
        return AllSame(Elements::ToList(set));
    } else {
        const auto end = std::ranges::end(set);
        if (std::ranges::begin(set) == end || std::ranges::adjacent_find(set, std::not_equal_to()) != end)
            return {};
        return {true, *std::ranges::begin(set)};
    }
}

template <input_range Range>
auto Clone(Range&& listToClone) {
    std::vector<decltype(Elements::Target(std::declval<Of<Range>&>()).Clone())> clones;
    for (auto&& element : listToClone)
        clones.push_back(Elements::Target(element).Clone());
    return clones;
}

/// The elements, then default values until there have been `len` in all.
template <input_range Range>
    requires(!Elements::Nullable<Of<Range>>)
Enumerable<Of<Range>> EnsureMinLength(Range&& list, int len) {
    return IterTools::ZipLongest(std::forward<Range>(list), std::views::iota(0, std::max(len, 0)),
                                 [](Of<Range> element, int) { return element; });
}

/// The first match; when there is none, or it is null, what `create` makes is appended.
template <List Range, TestOf<Range> Test, std::invocable Factory>
decltype(auto) GetOrAdd(Range& list, Test match, Factory create) {
    const auto found = std::ranges::find_if(list, match);
    return found != list.end() && !Elements::IsNull(*found) ? *found : list.emplace_back(create());
}

template <List Range, TestOf<Range> Test>
decltype(auto) GetOrAdd(Range& list, Test match) {
    return GetOrAdd(list, std::move(match), Elements::New<Of<Range>>);
}

/// An element drawn with the caller's generator. Throws for an empty list.
template <List Range, std::uniform_random_bit_generator Generator>
Of<Range> Random(const Range& list, Generator& random) {
    return Elements::At(list, std::uniform_int_distribution(0, std::max(Count(list) - 1, 0))(random));
}

namespace Detail {

template <class Range, class Scorer, class Score, class Better>
Of<Range> BestBy(Range& list, Scorer& scoreOf, Score bestScore, Better isBetter) {
    Of<Range> best{};
    for (auto&& element : list) {
        const auto score = static_cast<Score>(std::invoke(scoreOf, element));
        if (isBetter(score, bestScore) || Elements::IsNull(best)) {
            best = element;
            bestScore = score;
        }
    }
    return best;
}

} // namespace Detail

/// The first element with the lowest score; the default value for an empty list.
template <input_range Range, std::invocable<Of<Range>&> Scorer>
Of<Range> MinObj(Range&& list, Scorer distanceFunc) {
    return Detail::BestBy(list, distanceFunc, std::numeric_limits<float>::max(), std::less());
}

/// The first element with the highest score, compared in the precision that `distanceFunc` returns.
template <input_range Range, std::invocable<Of<Range>&> Scorer>
Of<Range> MaxObj(Range&& list, Scorer distanceFunc) {
    using Score = std::common_type_t<float, std::invoke_result_t<Scorer&, Of<Range>&>>;
    return Detail::BestBy(list, distanceFunc, std::numeric_limits<Score>::lowest(), std::greater());
}

/// The position of the first smallest element under a three-way comparer, or -1.
template <List Range, std::invocable<Of<Range>&, Of<Range>&> Comparer>
int MinIndex(const Range& list, Comparer comparer) {
    const auto least = std::ranges::min_element(list, [&](auto&& a, auto&& b) { return comparer(a, b) < 0; });
    return least == std::ranges::end(list) ? -1 : static_cast<int>(least - std::ranges::begin(list));
}

/// The first smallest element itself, not its position; the default value for an empty list.
template <List Range>
Of<Range> MinIndex(const Range& list) {
    return std::ranges::empty(list) ? Of<Range>{} : *std::ranges::min_element(list, Elements::Less());
}

template <input_range Range, std::invocable<std::ranges::range_reference_t<Range>> Action>
void ForEach(Range&& list, Action action) {
    std::ranges::for_each(list, std::move(action));
}

template <input_range Range, std::invocable<std::ranges::range_reference_t<Range>, int> Handler>
void ForEachIndex(Range&& list, Handler handler) {
    int index = 0;
    for (auto&& element : list)
        handler(element, index++);
}

/// True when the entry was not there and so was added.
template <input_range Collection>
bool AddOnce(Collection& list, Of<Collection> entry) {
    if (Elements::Contains(list, entry))
        return false;
    Elements::Add(list, std::move(entry));
    return true;
}

template <List Range, TestOf<Range> Test>
bool RemoveFirst(Range& list, Test matcher) {
    const int index = FirstIndex(list, std::move(matcher));
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

template <List Range, TestOf<Range> Test>
void AddOrReplace(Range& list, Of<Range> item, Test matcher) {
    if (const int index = FirstIndex(list, std::move(matcher)); index >= 0)
        list[index] = std::move(item);
    else
        list.push_back(std::move(item));
}

/// `right` is not advanced once `left` has ended.
template <input_range Left, input_range Right, class Action>
    requires std::invocable<Action&, std::ranges::range_reference_t<Left>, std::ranges::range_reference_t<Right>>
void ZipApply(Left&& left, Right&& right, Action zipFunc) {
    std::optional<std::ranges::iterator_t<Right>> partner;
    for (auto&& element : left) {
        if (partner)
            ++*partner;
        else
            partner.emplace(std::ranges::begin(right));
        if (*partner == std::ranges::end(right))
            return;
        zipFunc(element, **partner);
    }
}

/// The first object that is a `Derived`, or null.
template <class Derived, std::ranges::forward_range Range>
Derived* FirstOfTypeOrDefault(Range&& list) {
    for (auto&& element : list) {
        if (auto* match = dynamic_cast<Derived*>(Elements::AddressOf(element)))
            return match;
    }
    return nullptr;
}

/// For an even count, the upper of the two middle elements. The list is never reordered.
template <List Range>
Of<Range> Median(const Range& list, bool sorted = false) {
    const int middle = Count(list) / 2;
    if (sorted || std::ranges::empty(list))
        return GetAtIndexOrDefault(list, middle);

    // Taken out while in use, since a comparison may ask for a median too.
    thread_local std::vector<Of<Range>> spare;
    auto scratch = std::move(spare);
    scratch.assign(std::ranges::begin(list), std::ranges::end(list));
    std::nth_element(scratch.begin(), scratch.begin() + middle, scratch.end(), Elements::Less());
    Of<Range> median = std::move(scratch[middle]);
    scratch.clear();
    spare = std::move(scratch);
    return median;
}

template <input_range Range>
Enumerable<int> NullIndices(Range&& list) {
    return Lazily(
        [](auto list) -> Enumerator<int> {
            int index = 0;
            for (auto&& element : *list) {
                if (Elements::IsNull(element))
                    co_yield index;
                ++index;
            }
        },
        KeepSource(std::forward<Range>(list)));
}

} // namespace Brevant::ListExtensions

namespace Brevant::CollectionExtensions {

using Elements::Of;
using std::ranges::input_range;

template <input_range Collection>
bool AddNotNull(Collection& collection, Of<Collection> element) {
    return ListExtensions::AddNonNull(collection, std::move(element));
}

template <input_range Collection>
bool AddUnique(Collection& col, Of<Collection> item) {
    return ListExtensions::AddOnce(col, std::move(item));
}

template <input_range Collection, input_range Values>
bool ContainsAll(const Collection& source, Values&& values) {
    return std::ranges::all_of(values, [&](const auto& value) { return Elements::Contains(source, value); });
}

template <input_range Collection, input_range Values>
bool ContainsAny(const Collection& source, Values&& values) {
    return std::ranges::any_of(values, [&](const auto& value) { return Elements::Contains(source, value); });
}

template <std::ranges::sized_range Collection>
bool HasIndex(const Collection& list, int index) {
    return index >= 0 && index < ListExtensions::Count(list);
}

template <input_range Collection>
Of<Collection> IndexOrDefault(const Collection& list, int index, Of<Collection> defaultVal = {}) {
    return ListExtensions::GetAtIndexOrDefault(list, index, std::move(defaultVal));
}

/// Replaces the element at `index`, first filling a short list up with default values.
template <Elements::List Range>
void InsertAtIndex(Range& list, int index, Of<Range> val) {
    if (index >= ListExtensions::Count(list))
        list.resize(static_cast<std::size_t>(index) + 1);
    list[Elements::CheckedIndex(index, list.size())] = std::move(val);
}

} // namespace Brevant::CollectionExtensions
