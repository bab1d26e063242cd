/*
 * Tables of inputs and expected results pin down the values each lazy sequence gives, and the flat
 * sequences are walked twice to show that a walk leaves nothing behind for the next. A counting
 * source then shows when inputs are opened, how far they are read and when they are let go. The
 * last tests cover sources that change before the walk and conversions to containers.
 */
#include "foundation/collections/IterTools.h"

#include <gmock/gmock.h>

namespace Brevant {
namespace {

using namespace IterTools;
using Elements::ToList;
using Ints = std::vector<int>;
using Rows = std::vector<Ints>;

static_assert(std::ranges::view<Enumerable<int>> && std::ranges::input_range<Enumerable<int>>);

/// Counts 0, 1, 2... up to `length`, and records how it is walked.
struct Probe {
    int length = std::numeric_limits<int>::max();
    int opened = 0;
    int read = 0;
    int released = 0;

    // The coroutine holds a plain pointer to the probe, so the probe must outlive every walk over
    // its numbers.
    Enumerable<int> Numbers() {
        return Lazily(
            [](Probe* probe) -> Enumerator<int> {
                ++probe->opened;
                // This pointer does not own the probe: its deleter only counts. It lives in the
                // coroutine's frame, so the count rises when a walk ends, fails or is dropped
                // halfway.
                const std::shared_ptr<Probe> release(probe, [](Probe* done) { ++done->released; });
                for (int i = 0; i < probe->length; ++i) {
                    ++probe->read;
                    co_yield i;
                }
            },
            this);
    }
};

TEST(IterTools, SequencesOfNumbers) {
    const auto digits = std::views::iota(0, 10);
    const auto two = [](int a, int b) { return a * 10 + b; };
    const auto three = [](int a, int b, int c) { return a * 100 + b * 10 + c; };
    // Inputs that run out count as 0 in ZipLongest, so 2 and nothing give 20. In Slice the end is
    // exclusive, a step of 0 gives one element, and a negative step acts as its positive size.
    // Positions below 0 are counted but hold nothing: from -1 by 2, the first hit is 1.
    const std::pair<Enumerable<int>, Ints> cases[] = {
        {Zip(Ints{1, 2, 3}, Ints{7, 8}, two), {17, 28}},
        {Zip(Ints{1, 2}, digits, Ints{5}, three), {105}},
        {ZipLongest(Ints{1, 2, 3}, Ints{7}, two), {17, 20, 30}},
        {ZipLongest(Ints{1}, Ints{}, Ints{5, 6}, three), {105, 6}},
        {Cycle(Ints{1, 2}, 3), {1, 2, 1, 2, 1, 2}},
        {Cycle(Ints{1, 2}, 1), {1, 2}},
        {Cycle(Ints{}), {}},
        {Slice(Cycle(Ints{1, 2}), 0, 5), {1, 2, 1, 2, 1}},
        {Slice(digits, 2, 8, 3), {2, 5}},
        {Slice(digits, 1, 10, 0), {1}},
        {Slice(digits, 1, 10, -3), {1, 4, 7}},
        {Slice(digits, -1, 10, 2), {1, 3, 5, 7, 9}},
        {Slice(digits, std::numeric_limits<int>::min(), 2, -1), {0, 1}},
        {Slice(digits, 0, 0), {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        EXPECT_EQ(ToList(row.first), row.second);
        EXPECT_EQ(ToList(row.first), row.second) << "on the second walk";
    }
}

TEST(IterTools, SequencesOfRows) {
    // Zipping no rows gives empty rows without end, hence the Slice around it. A product of zero
    // factors is one empty row, while a product with an empty factor has no rows.
    const std::pair<Enumerable<Ints>, Rows> cases[] = {
        {Zip(Rows{{1, 2, 3}, {4, 5}}), {{1, 4}, {2, 5}}},
        {Slice(Zip(Rows{}), 0, 2), Rows(2)},
        {ZipLongest(Rows{{1, 2}, {4}}), {{1, 4}, {2, 0}}},
        {ZipLongest(Rows{}), {}},
        {Product(Rows{{1, 2}, {3}, {4, 5}}), {{1, 3, 4}, {1, 3, 5}, {2, 3, 4}, {2, 3, 5}}},
        {Product(Rows{{1, 2}, {}}), {}},
        {Product(Ints{1, 2}, 2), {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {Product(Ints{1, 2}, 0), Rows(1)},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ToList(row.first), row.second) << "case " << &row - cases;
    EXPECT_THROW(Product(Ints{1}, -1), std::out_of_range);
}

TEST(IterTools, InputsAreReadNoFurtherThanNeeded) {
    Probe endless;
    const auto zipped = Zip(Ints{1}, endless.Numbers(), std::plus());
    ToList(Cycle(endless.Numbers(), 0));
    EXPECT_EQ(endless.opened, 0);
    ToList(zipped);
    // The one-element list comes first and ends the walk before a second number is read.
    EXPECT_EQ(endless.read, 1);
    ToList(Slice(endless.Numbers(), 0, 5));
    // Slice reads one number past the five it returns.
    EXPECT_EQ(endless.read, 1 + 6);

    Probe pair{.length = 2};
    ToList(Cycle(pair.Numbers(), 4));
    // Four rounds open the source once, so the later rounds must come from remembered values.
    EXPECT_EQ(pair.opened, 1);
}

TEST(IterTools, InputsAreReleasedOnAnErrorAndOnAnEarlyStop) {
    Probe probe;
    // The first pair reads index 0, which exists. The second reads index 1 and throws, and both
    // inputs must be released although the walk itself is still alive.
    const auto failing = Zip(probe.Numbers(), probe.Numbers(), [](int a, int) { return Ints{0}.at(a); });
    auto walk = failing.begin();
    EXPECT_THROW(++walk, std::out_of_range);
    EXPECT_EQ(probe.released, 2);

    auto walks = GetEnumerators(std::vector{Cycle(probe.Numbers())});
    EXPECT_EQ(MoveNexts(walks), std::vector{true});
    Dispose(walks);
    EXPECT_EQ(probe.released, 3);
    EXPECT_EQ(MoveNexts(walks), std::vector{false});
}

TEST(IterTools, ANamedSourceIsSeenAsItIsWhenWalked) {
    Ints source{1};
    // A named source is referred to, not copied, so it must outlive the sequence.
    const auto twice = Cycle(source, 2);
    source = {4, 5};
    EXPECT_EQ(ToList(twice), (Ints{4, 5, 4, 5}));
}

TEST(IterTools, Conversions) {
    EXPECT_EQ(ToStack(Ints{1, 2, 3}).top(), 3);
    EXPECT_EQ(ToQueue(Ints{1, 2, 3}).front(), 1);
    EXPECT_EQ(To2DArray(Rows{{1, 2}, {3, 4}, {5, 6}}).At(2, 0), 5);
    // Two empty rows make a valid grid of 2 by 0, but no rows at all is an error.
    EXPECT_EQ(To2DArray(Rows(2)).Rows(), 2);
    for (const Rows& jagged : {Rows{{1, 2}, {3}}, Rows{}}) {
        EXPECT_THAT([&] { To2DArray(jagged); },
                    testing::ThrowsMessage<std::logic_error>("The given jagged array is not rectangular"));
    }
}

} // namespace
} // namespace Brevant
