/*
 * Random picks are checked by their possible outcomes, not by fixed results: a shuffle must keep
 * the elements, and repeated picks must reach each candidate and no other value. The remaining
 * tests fix what insertion and search do at the edges of a list, where some calls fall back to a
 * default and others throw.
 */
#include "foundation/collections/ListExtension.h"

#include <gmock/gmock.h>

namespace Brevant {
namespace {

using namespace ListExtension;
using Elements::ToList;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using Ints = std::vector<int>;

class RandomPicks : public testing::Test {
protected:
    Engine::Random random{1};
    const Ints numbers = ToList(std::views::iota(0, 20));
};

TEST_F(RandomPicks, ShufflesKeepEveryElementAndDifferFromWalkToWalk) {
    for (const auto& shuffled : {Utils::ListExtension::Shuffle(numbers), PickRandom(numbers, 99)}) {
        const Ints first = ToList(shuffled);
        EXPECT_THAT(first, UnorderedElementsAreArray(numbers));
        // Each walk shuffles again. With 20 distinct numbers, two fair shuffles agree about once
        // in 20! tries, so a chance failure can be ruled out.
        EXPECT_NE(first, ToList(shuffled));
    }
    EXPECT_THAT(GetListRandom(numbers, 20), UnorderedElementsAreArray(numbers));
    EXPECT_EQ(ToList(PickRandom(numbers, 3)).size(), 3u);
}

TEST_F(RandomPicks, EveryElementCanComeUpAndNothingElse) {
    // The bounds 4 and 7 give 4, 5 and 6, so the upper one is exclusive.
    const std::function<int(const Ints&)> picks[] = {
        [](const Ints& list) { return RandomElement(list); },
        [](const Ints& list) { return PickRandom(list); },
        [](const Ints& list) { return PickRandomOrDefault(list, -1); },
        [](const Ints& list) { return GetListRandom(list, 1).at(0); },
        [](const Ints&) { return GetRandomListInt(1, 4, 7).at(0); },
        [this](const Ints& list) { return ListExtensions::Random(list, random); },
    };
    for (const auto& pick : picks) {
        std::set<int> seen;
        // With even odds, 60 draws from three elements miss one of them about once in ten billion
        // runs.
        for (int i = 0; i < 60; ++i)
            seen.insert(pick({4, 5, 6}));
        EXPECT_THAT(seen, ElementsAre(4, 5, 6)) << "case " << &pick - picks;
    }
}

TEST_F(RandomPicks, TooFewElements) {
    EXPECT_EQ(PickRandomOrDefault(Ints{}, 9), 9);
    EXPECT_THAT(ToList(PickRandomOrDefault(Ints{1}, 3, 9)), UnorderedElementsAre(1, 9, 9));
    EXPECT_THAT(ToList(PickRandomOrDefault(std::vector<std::string>{"a"}, 2)), UnorderedElementsAre("a", ""));
    EXPECT_EQ(GetListRandom(Ints{}, 0), Ints{});
    EXPECT_EQ(GetRandomListInt(-1), Ints{});
    // GetListRandom refuses to return fewer than asked, unlike PickRandom, which cuts 99 down to
    // the 20 there are.
    EXPECT_THROW(GetListRandom(numbers, 21), std::invalid_argument);
    EXPECT_THROW(PickRandom(Ints{}), std::logic_error);
    EXPECT_THROW(RandomElement(Ints{}), std::out_of_range);
}

TEST(ListExtension, TryInsertAppendsForAPositionOutsideTheList) {
    const std::pair<int, Ints> cases[] = {{0, {9, 1, 2}}, {1, {1, 9, 2}}, {5, {1, 2, 9}}, {-1, {1, 2, 9}}};
    for (const auto& [index, after] : cases) {
        Ints list{1, 2};
        TryInsert(list, 9, index);
        EXPECT_EQ(list, after) << index;
    }
}

TEST(ListExtension, TryGetItem) {
    const Ints list{1, 2, 3};
    int item = -1;
    int index = -1;
    const std::function<bool(int)> aboveOne = [](int n) { return n > 1; };
    EXPECT_TRUE(TryGetItem(&list, aboveOne, item, index));
    EXPECT_EQ(std::pair(item, index), std::pair(2, 1));
    // Negation looks for a 0, which the list lacks. A failed search still writes both outputs: the
    // item becomes 0 and the index the list's length, 3.
    EXPECT_FALSE(TryGetItem(list, std::logical_not(), item, index));
    EXPECT_EQ(std::pair(item, index), std::pair(0, 3));
    // A missing list or predicate is an error, not a failed search.
    EXPECT_THROW(TryGetItem(std::optional<Ints>(), aboveOne, item, index), std::invalid_argument);
    EXPECT_THROW(TryGetItem(list, std::function<bool(int)>(), item, index), std::invalid_argument);
}

} // namespace
} // namespace Brevant
