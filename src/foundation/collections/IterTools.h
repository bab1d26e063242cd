#pragma once

#include "foundation/collections/Enumerable.h"
#include "foundation/collections/Grid.h"

#include <cstdint>
#include <queue>
#include <stack>

namespace Brevant::IterTools {

using Elements::Of;
using std::ranges::input_range;

template <class T>
concept RangeOfRanges = input_range<T> && input_range<Of<T>>;

/// One element from each of the inner ranges.
template <RangeOfRanges Ranges>
using Row = std::vector<Of<Of<Ranges>>>;

template <class T>
T Item(T item) {
    return item;
}
inline bool IsTrue(bool b) {
    return b;
}
inline bool IsFalse(bool b) {
    return !b;
}

/// The walks refer to the inputs of a named container; any other input is copied.
template <RangeOfRanges Ranges>
auto GetEnumerators(Ranges&& enumerables) {
    std::vector<Enumerator<Of<Of<Ranges>>>> enumerators;
    for (auto&& input : enumerables) {
        if constexpr (std::ranges::borrowed_range<Ranges> && std::ranges::forward_range<Ranges>)
            enumerators.push_back(Enumerate(KeepSource(std::forward<decltype(input)>(input))));
        else
            enumerators.push_back(Enumerate(KeepSource(Of<Ranges>(input))));
    }
    return enumerators;
}

template <class T>
std::vector<bool> MoveNexts(std::vector<Enumerator<T>>& enumerators) {
    return Elements::ToList(std::views::transform(enumerators, &Enumerator<T>::MoveNext));
}

template <class T>
std::vector<T> GetCurrents(const std::vector<Enumerator<T>>& enumerators) {
    return Elements::ToList(std::views::transform(enumerators, &Enumerator<T>::Current));
}

template <class T>
void Dispose(std::vector<Enumerator<T>>& enumerators) {
    std::ranges::for_each(enumerators, &Enumerator<T>::Dispose);
}

template <class T>
T GetCurrentOrDefault(const Enumerator<T>& enumerator, bool hasNext) {
    return hasNext ? enumerator.Current() : T{};
}

namespace Detail {

template <class Selector, class... Ranges>
using Selected = std::remove_cvref_t<std::invoke_result_t<Selector&, Of<Ranges>&...>>;

template <class Result, class Selector, class... T>
Enumerator<Result> WalkShortest(Selector select, Enumerator<T>... inputs) {
    while ((inputs.MoveNext() && ...))
        co_yield select(inputs.Current()...);
}

template <class Result, class Selector, class... T>
Enumerator<Result> WalkLongest(Selector select, Enumerator<T>... inputs) {
    while ((inputs.MoveNext(), ...), (inputs.HasCurrent() || ...))
        co_yield select(GetCurrentOrDefault(inputs, inputs.HasCurrent())...);
}

template <bool Longest, class Selector, class... Ranges>
auto Zip(Selector select, Ranges&&... inputs) {
    return Lazily(
        [](Selector select, auto... inputs) {
            if constexpr (Longest)
                return WalkLongest<Selected<Selector, Ranges...>>(std::move(select), Enumerate(inputs)...);
            else
                return WalkShortest<Selected<Selector, Ranges...>>(std::move(select), Enumerate(inputs)...);
        },
        std::move(select), KeepSource(std::forward<Ranges>(inputs))...);
}

} // namespace Detail

/// As long as the shortest input. An input is advanced only when all before it had an element.
template <input_range A, input_range B, std::invocable<Of<A>&, Of<B>&> Selector>
auto Zip(A&& first, B&& second, Selector resultSelector) {
    return Detail::Zip<false>(std::move(resultSelector), std::forward<A>(first), std::forward<B>(second));
}

template <input_range A, input_range B, input_range C, std::invocable<Of<A>&, Of<B>&, Of<C>&> Selector>
auto Zip(A&& first, B&& second, C&& third, Selector resultSelector) {
    return Detail::Zip<false>(std::move(resultSelector), std::forward<A>(first), std::forward<B>(second),
                              std::forward<C>(third));
}

/// Advances every input at every step. Endless when there are no inputs.
template <RangeOfRanges Ranges>
Enumerable<Row<Ranges>> Zip(Ranges&& enumerables) {
    return Lazily(
        [](auto enumerables) -> Enumerator<Row<Ranges>> {
            auto inputs = GetEnumerators(*enumerables);
            while (std::ranges::all_of(MoveNexts(inputs), IsTrue))
                co_yield GetCurrents(inputs);
        },
        KeepSource(std::forward<Ranges>(enumerables)));
}

/// As long as the longest input; those that have run out give default values.
template <input_range A, input_range B, std::invocable<Of<A>, Of<B>> Selector>
auto ZipLongest(A&& first, B&& second, Selector resultSelector) {
    return Detail::Zip<true>(std::move(resultSelector), std::forward<A>(first), std::forward<B>(second));
}

template <input_range A, input_range B, input_range C, std::invocable<Of<A>, Of<B>, Of<C>> Selector>
auto ZipLongest(A&& first, B&& second, C&& third, Selector resultSelector) {
    return Detail::Zip<true>(std::move(resultSelector), std::forward<A>(first), std::forward<B>(second),
                             std::forward<C>(third));
}

template <RangeOfRanges Ranges>
Enumerable<Row<Ranges>> ZipLongest(Ranges&& enumerables) {
    return Lazily(
        [](auto enumerables) -> Enumerator<Row<Ranges>> {
            auto inputs = GetEnumerators(*enumerables);
            while (std::ranges::any_of(MoveNexts(inputs), IsTrue)) {
                Row<Ranges> row;
                for (const auto& input : inputs)
                    row.push_back(GetCurrentOrDefault(input, input.HasCurrent()));
                co_yield std::move(row);
            }
        },
        KeepSource(std::forward<Ranges>(enumerables)));
}

/// The cartesian product of finite inputs, the last turning fastest.
template <RangeOfRanges Ranges>
Enumerable<Row<Ranges>> Product(Ranges&& enumerables) {
    return Lazily(
        [](auto enumerables) -> Enumerator<Row<Ranges>> {
            std::vector<Row<Ranges>> lists;
            for (auto&& input : *enumerables)
                lists.push_back(Elements::ToList(input));
            auto wheels = GetEnumerators(lists);
            if (std::ranges::any_of(MoveNexts(wheels), IsFalse))
                co_return;

            std::size_t turning = 0;
            do {
                co_yield GetCurrents(wheels);
                for (turning = wheels.size(); turning > 0 && !wheels[turning - 1].MoveNext(); --turning) {
                    wheels[turning - 1] = Enumerate(KeepSource(lists[turning - 1]));
                    wheels[turning - 1].MoveNext();
                }
            } while (turning > 0);
        },
        KeepSource(std::forward<Ranges>(enumerables)));
}

template <input_range Range>
Enumerable<std::vector<Of<Range>>> Product(Range&& enumerable, int repeat) {
    if (repeat < 0)
        throw std::out_of_range("repeat must not be negative");
    return Product(std::vector<Enumerable<Of<Range>>>(repeat, AsEnumerable(std::forward<Range>(enumerable))));
}

/// `count` passes over an input that is read once. Endless for a negative count, unless the input is empty.
template <input_range Range>
Enumerable<Of<Range>> Cycle(Range&& enumerable, int count = -1) {
    return Lazily(
        [](auto enumerable, int count) -> Enumerator<Of<Range>> {
            if (count == 0)
                co_return;
            std::vector<Of<Range>> seen;
            for (auto&& element : *enumerable) {
                co_yield element;
                seen.push_back(element);
            }
            while (!seen.empty() && (count < 0 || --count > 0)) {
                for (auto&& element : seen)
                    co_yield element;
            }
        },
        KeepSource(std::forward<Range>(enumerable)), count);
}

/// The positions in [start, stop) that lie a multiple of `step` from `start`; nothing counts from the end.
template <input_range Range>
Enumerable<Of<Range>> Slice(Range&& enumerable, int start, int stop, int step = 1) {
    return Lazily(
        [](auto enumerable, int start, int stop, int step) -> Enumerator<Of<Range>> {
            std::int64_t position = 0;
            for (auto&& element : *enumerable) {
                if (position >= stop)
                    break;
                const std::int64_t distance = position++ - start;
                if (distance == 0 || (distance > 0 && step != 0 && distance % step == 0))
                    co_yield element;
            }
        },
        KeepSource(std::forward<Range>(enumerable)), start, stop, step);
}

/// Pushes each element, in order, onto a stack or a queue.
template <class Adaptor, input_range Range>
    requires requires(Adaptor target, Of<Range> element) { target.push(element); }
void PushEach(Adaptor& target, Range&& enumerable) {
    for (auto&& element : enumerable)
        target.push(element);
}

template <input_range Range>
std::stack<Of<Range>> ToStack(Range&& enumerable) {
    std::stack<Of<Range>> stack;
    PushEach(stack, enumerable);
    return stack;
}

template <input_range Range>
std::queue<Of<Range>> ToQueue(Range&& enumerable) {
    std::queue<Of<Range>> queue;
    PushEach(queue, enumerable);
    return queue;
}

template <Elements::List Rows>
    requires Elements::List<Of<Rows>>
Grid<Of<Of<Rows>>> To2DArray(const Rows& source) {
    const auto end = std::ranges::end(source);
    if (std::ranges::empty(source) || std::ranges::adjacent_find(source, std::not_equal_to(), std::ranges::size) != end)
        throw std::logic_error("The given jagged array is not rectangular");

    Grid<Of<Of<Rows>>> grid(static_cast<int>(std::ssize(source)), static_cast<int>(std::ssize(source[0])));
    for (int x = 0; x < grid.Rows(); ++x) {
        for (int y = 0; y < grid.Columns(); ++y)
            grid.At(x, y) = source[x][y];
    }
    return grid;
}

} // namespace Brevant::IterTools
