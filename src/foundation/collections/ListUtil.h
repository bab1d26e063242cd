#pragma once

#include "foundation/collections/Enumerable.h"

#include <array>

namespace Brevant::ListUtil {

using Elements::Of;
using std::ranges::input_range;

/// The leading entries whose value equals the first entry's. A null value equals nothing.
template <input_range Range, std::invocable<Of<Range>&> Selector>
Enumerable<Of<Range>> TakeSame(Range&& list, Selector testSame) {
    return Lazily(
        [](auto list, Selector testSame) -> Enumerator<Of<Range>> {
            std::optional<std::decay_t<std::invoke_result_t<Selector&, Of<Range>&>>> first;
            for (auto&& entry : *list) {
                auto value = std::invoke(testSame, entry);
                if (!first)
                    first.emplace(std::move(value));
                else if (Elements::IsNull(*first) || Elements::IsNull(value) ||
                         Elements::Target(*first) != Elements::Target(value))
                    break;
                co_yield entry;
            }
        },
        KeepSource(std::forward<Range>(list)), std::move(testSame));
}

/// True when no element is smaller than the one before it.
template <input_range Range>
bool IsSortedAscending(Range&& list) {
    if constexpr (std::ranges::forward_range<Range>)
        return std::ranges::is_sorted(list, Elements::Less());
    else
        return IsSortedAscending(Elements::ToList(list));
}

/// (previous, current) for each element; the first one's previous is the default value.
template <input_range Range>
auto GetPrevAndCurrentPairs(Range&& list) {
    return Lazily(
        [](auto list) -> Enumerator<std::pair<Of<Range>, Of<Range>>> {
            Of<Range> previous{};
            for (auto&& current : *list)
                co_yield {std::exchange(previous, current), current};
        },
        KeepSource(std::forward<Range>(list)));
}

/// (node, level) in pre-order over a tree. `getChildren` returns a range, or a pointer or optional to one.
template <class Node, std::invocable<Node&> Children>
Enumerable<std::pair<Node, int>> DepthFirstTraversal(Node root, Children getChildren) {
    return Lazily(
        [](Node root, Children getChildren) -> Enumerator<std::pair<Node, int>> {
            std::vector<std::pair<Node, int>> pending{{std::move(root), 0}};
            while (!pending.empty()) {
                auto [node, level] = std::move(pending.back());
                pending.pop_back();
                co_yield {node, level};

                auto&& children = std::invoke(getChildren, node);
                if (Elements::IsNull(children))
                    continue;
                const auto firstChild = std::ssize(pending);
                for (auto&& child : Elements::Target(children))
                    pending.emplace_back(child, level + 1);
                std::reverse(pending.begin() + firstChild, pending.end());
            }
        },
        std::move(root), std::move(getChildren));
}

template <class... T>
auto List(T... list) {
    return AsEnumerable(std::array<std::common_type_t<T...>, sizeof...(T)>{std::move(list)...});
}

template <class... T>
auto NonNull(T... list) {
    return Filtered(List(std::move(list)...), [](const auto& element) { return !Elements::IsNull(element); });
}

} // namespace Brevant::ListUtil
