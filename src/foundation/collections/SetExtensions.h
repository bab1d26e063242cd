#pragma once

#include "foundation/collections/ListExtensions.h"

#include <unordered_set>

namespace Brevant::SetExtensions {

using Elements::Of;
using std::ranges::input_range;

template <class T>
concept Set = input_range<T> && std::same_as<typename T::key_type, typename T::value_type>;

template <Set Target, input_range Range>
void AddRange(Target& set, Range&& items) {
    for (auto&& item : items)
        set.insert(item);
}

template <Set Target, input_range Range>
void RemoveRange(Target& set, Range&& items) {
    // Through a copy, since `items` may be the set itself or a view of it.
    for (const auto& item : Elements::ToList(items))
        set.erase(item);
}

/// The union of the lists.
template <class T, input_range... Ranges>
std::unordered_set<T> MakeHashSet(Ranges&&... lists) {
    std::unordered_set<T> set;
    (AddRange(set, lists), ...);
    return set;
}

template <Set Source>
Of<Source> First(const Source& set) {
    if (set.empty())
        throw std::logic_error("No elements.");
    return *set.begin();
}

/// Drops each element that equals the one just before it. A null never counts as a repeat.
template <input_range Range>
Enumerable<Of<Range>> IgnoreRepeats(Range&& list) {
    return Filtered(std::forward<Range>(list),
                    [previous = std::optional<Of<Range>>()](const Of<Range>& element) mutable {
                        const bool repeats = previous && !Elements::IsNull(*previous) && !Elements::IsNull(element) &&
                                             Elements::Target(element) == Elements::Target(*previous);
                        previous.emplace(element);
                        return !repeats;
                    });
}

template <input_range Range>
std::optional<Of<Range>> EnumerableElementAt(Range&& list, int index) {
    return ListExtensions::ElementAt(list, index);
}

/// The position of the very object `obj` (an equal one does not match), or -1.
template <input_range Range, class T>
int EnumerableIndexOf(Range&& list, const T& obj) {
    return ListExtensions::IndexOf(
        list, [&](const auto& element) { return Elements::AddressOf(element) == Elements::AddressOf(obj); });
}

/// The leading elements of each (key, elements) pair: as many as `getCountAllowed` says for the first of them.
template <input_range Groups, class Limit, class Value = Of<typename Of<Groups>::second_type>>
    requires std::invocable<Limit&, Value&>
Enumerable<Value> LimitGroups(Groups&& groups, Limit getCountAllowed) {
    return Lazily(
        [](auto groups, Limit getCountAllowed) -> Enumerator<Value> {
            for (auto&& group : *groups) {
                auto values = Enumerate(KeepSource(group.second));
                if (!values.MoveNext())
                    throw std::logic_error("The group contains no elements");
                for (int left = getCountAllowed(values.Current()); left > 0; --left) {
                    co_yield values.Current();
                    if (!values.MoveNext())
                        break;
                }
            }
        },
        KeepSource(std::forward<Groups>(groups)), std::move(getCountAllowed));
}

} // namespace Brevant::SetExtensions

namespace Brevant::StackExtensions {

template <class T, class Storage, std::ranges::input_range Range>
void PushRange(std::stack<T, Storage>& source, Range&& enumerable) {
    IterTools::PushEach(source, enumerable);
}

} // namespace Brevant::StackExtensions

namespace Brevant::QueueExtensions {

/// Throws, removing nothing, when the queue holds fewer than `count`.
template <class T, class Storage>
std::vector<T> DequeueIntoList(std::queue<T, Storage>& queue, int count) {
    if (count > std::ssize(queue))
        throw std::out_of_range("count exceeds the length of the queue");
    std::vector<T> list;
    for (; count > 0; --count) {
        list.push_back(std::move(queue.front()));
        queue.pop();
    }
    return list;
}

template <class T, class Storage, std::ranges::input_range Range>
void AddRange(std::queue<T, Storage>& queue, Range&& enu) {
    IterTools::PushEach(queue, enu);
}

} // namespace Brevant::QueueExtensions
