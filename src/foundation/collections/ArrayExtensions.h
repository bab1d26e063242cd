/*
 * Helpers over indexable ranges and the rows and columns of a `Grid`. Functions returning an
 * `Enumerable` hand their source to `KeepSource`: a named source is only referred to and must
 * outlive the sequence, while a temporary one is owned by it. Nothing is read before a walk
 * starts, so a bad index throws during the walk, not at the call.
 */
#pragma once

#include "foundation/collections/ListExtensions.h"

namespace Brevant::ArrayExtensions {

using Elements::List;
using Elements::Of;

using ListExtensions::ForEach;
using ListExtensions::ForEachIndex;
using ListExtensions::MaxObj;
using ListExtensions::MinIndex;
using ListExtensions::MinObj;

/// Every cell, row by row.
template <AnyGrid Cells>
auto XYIter(Cells&& array) {
    return std::views::all(std::forward<Cells>(array));
}

/// Up the even indices, then back down the odd ones.
template <List Range>
Enumerable<Of<Range>> CurveOrder(Range&& listToOrder) {
    return Lazily(
        [](auto list) -> Enumerator<Of<Range>> {
            const int count = ListExtensions::Count(*list);
            for (int index = 0; index < count; index += 2)
                co_yield Elements::At(*list, index);
            // `count - 1 - count % 2` is the last odd index. Five elements give 0, 2, 4, then 3,
            // 1; four give 0, 2, then 3, 1. For none or one it is -1 and the loop is skipped.
            for (int index = count - 1 - count % 2; index > 0; index -= 2)
                co_yield Elements::At(*list, index);
        },
        KeepSource(std::forward<Range>(listToOrder)));
}

template <List Range>
int GetArrayHashCode(const Range& array) {
    // Unsigned, so that overflow wraps instead of being undefined. An empty array hashes to 0, and
    // element order affects the result.
    auto hash = static_cast<std::uint32_t>(std::ranges::size(array));
    for (const auto& element : array)
        hash = hash * 314159 + static_cast<std::uint32_t>(std::hash<Of<Range>>()(element));
    return static_cast<int>(hash);
}

template <List A, List B>
bool ArrayEquals(const A& array, const B& otherArray) {
    // Ranges of different lengths are unequal. Elements are compared with `==`, so pointers match
    // by address, not by content.
    return std::ranges::equal(array, otherArray);
}

} // namespace Brevant::ArrayExtensions

namespace Brevant::ArrayUtil {

using Elements::Of;

/// The cells of row `x`.
template <AnyGrid Cells>
Enumerable<Of<Cells>> ValuesAtX(Cells&& array, int x) {
    return Lazily(
        [](auto grid, int x) -> Enumerator<Of<Cells>> {
            for (int y = 0; y < grid->Columns(); ++y)
                co_yield grid->At(x, y);
        },
        KeepSource(std::forward<Cells>(array)), x);
}

/// The cells of column `y`.
template <AnyGrid Cells>
Enumerable<Of<Cells>> ValuesAtY(Cells&& array, int y) {
    return Lazily(
        [](auto grid, int y) -> Enumerator<Of<Cells>> {
            for (int x = 0; x < grid->Rows(); ++x)
                co_yield grid->At(x, y);
        },
        KeepSource(std::forward<Cells>(array)), y);
}

template <AnyGrid Cells>
void SetValuesAtX(Cells& array, int x, const Of<Cells>& val) {
    // The row is checked only by `At`, so in a grid without columns a bad `x` goes unnoticed.
    for (int y = 0; y < array.Columns(); ++y)
        array.At(x, y) = val;
}

template <AnyGrid Cells>
void SetValuesAtY(Cells& array, int y, const Of<Cells>& val) {
    for (int x = 0; x < array.Rows(); ++x)
        array.At(x, y) = val;
}

/// Throws for fewer than two elements.
template <Elements::List Range>
Of<Range> SecondLast(const Range& array) {
    // One element gives index -1 and none gives -2; `At` rejects both.
    return Elements::At(array, ListExtensions::Count(array) - 2);
}

/// For smart pointers, `count` distinct new objects.
template <std::default_initializable T>
std::vector<T> MakeNew(int count) {
    if (count < 0)
        throw std::out_of_range("count must not be negative");
    std::vector<T> array;
    // Calls `New` once per element; sizing the vector directly would leave smart pointers null.
    std::generate_n(std::back_inserter(array), count, Elements::New<T>);
    return array;
}

} // namespace Brevant::ArrayUtil
