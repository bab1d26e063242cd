/*
 * Tables of calls and expected results cover the lazy sequences, lookups, yes-or-no questions and
 * in-place changes offered for lists, grids, sets, stacks and queues. Rows are told apart in
 * failures by their place in the table. Separate tests check that bad arguments leave their
 * containers as they were, and how lists of shared objects treat null entries. The small helper
 * functions serve as both keys and predicates, so one function can play different parts in
 * different rows.
 */
#include "foundation/collections/ListExtensions.h"
#include "foundation/collections/ArrayExtensions.h"
#include "foundation/collections/EnumEnumerableExtensions.h"
#include "foundation/collections/ListUtil.h"
#include "foundation/collections/SetExtensions.h"

#include <gmock/gmock.h>

namespace Brevant {
namespace {

using namespace ArrayExtensions;
using namespace ArrayUtil;
using namespace CollectionExtensions;
using namespace ListExtensions;
using namespace SetExtensions;
using Elements::ToList;
using testing::ElementsAre;
using Ints = std::vector<int>;
using Maybe = std::optional<int>;
using Pairs = std::vector<std::pair<int, int>>;

bool IsEven(int n) {
    return n % 2 == 0;
}
int Tens(int n) {
    // As a key this groups numbers by their tens, so 31 and 35 both give 3. As a predicate it is
    // false for anything from -9 to 9, which makes it a test that no element of a small list
    // passes.
    return n / 10;
}

// The virtual destructor makes the type polymorphic, which the lookups by dynamic type need. Clone
// returns a number so that the test can see that the list version collects whatever each element's
// Clone returns.
struct Animal {
    virtual ~Animal() = default;
    int legs = 4;
    int Clone() const { return legs; }
};
struct Cat : Animal {};

BOOST_DEFINE_ENUM_CLASS(Colour, Red, Green, Blue)
EnumEnumerableExcludeAttribute ExclusionsOf(Colour) {
    return {"Green", "blue", "7"};
}

TEST(ListExtensions, LazySequences) {
    // The first index, x, picks the inner list and the second, y, the place in it: x = 1 gives 4,
    // 5, 6 and y = 1 gives 2, 5.
    const auto grid = IterTools::To2DArray(std::vector<Ints>{{1, 2, 3}, {4, 5, 6}});
    // The key of a group's first element limits how many are taken: 21 allows two, 4 allows none,
    // and 90 allows nine but has only one to give.
    const std::map<char, Ints> groups{{'a', {21, 2, 3}}, {'b', {4, 5}}, {'c', {90}}};
    // TakeSame stops at the first change of key, so 12 is not picked up after 20, and an empty key
    // does not even equal another empty key. IgnoreRepeats drops only neighbouring repeats.
    // CurveOrder takes the even positions upwards, then the odd ones downwards. A grid without
    // columns has nothing to read, so even x = 5 is accepted there.
    const std::pair<Enumerable<int>, Ints> cases[] = {
        {EveryNthElement(Ints{1, 2, 3, 4, 5}, 2), {1, 3, 5}},
        {EnsureMinLength(Ints{1, 2}, 4), {1, 2, 0, 0}},
        {EnsureMinLength(Ints{1, 2, 3}, 2), {1, 2, 3}},
        {NullIndices(std::vector<Maybe>{{}, 0, {}}), {0, 2}},
        {ListUtil::TakeSame(Ints{10, 11, 20, 12}, Tens), {10, 11}},
        {ListUtil::TakeSame(Ints{1, 2}, [](int) { return Maybe(); }), {1}},
        {ListUtil::List(3, 1), {3, 1}},
        {IgnoreRepeats(Ints{0, 0, 1, 1, 1, 0}), {0, 1, 0}},
        {LimitGroups(groups, Tens), {21, 2, 90}},
        {CurveOrder(Ints{0, 1, 2, 3, 4}), {0, 2, 4, 3, 1}},
        {CurveOrder(Ints{0, 1, 2, 3}), {0, 2, 3, 1}},
        {CurveOrder(Ints{}), {}},
        {AsEnumerable(XYIter(grid)), {1, 2, 3, 4, 5, 6}},
        {ValuesAtX(grid, 1), {4, 5, 6}},
        {ValuesAtY(grid, 1), {2, 5}},
        {ValuesAtX(Grid<int>(2, 0), 5), {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        EXPECT_EQ(ToList(row.first), row.second);
        EXPECT_EQ(ToList(row.first), row.second) << "on the second walk";
    }
    // The first element has no predecessor and is paired with a default 0.
    EXPECT_EQ(ToList(ListUtil::GetPrevAndCurrentPairs(Ints{4, 5})), (Pairs{{0, 4}, {4, 5}}));
    EXPECT_THAT(ToList(ListUtil::NonNull(Maybe(0), Maybe(), Maybe(2))), ElementsAre(0, 2));
}

TEST(ListExtensions, Lookups) {
    const Ints list{31, 12, 14, 35, 12};
    const Ints none;
    // EnumerableIndexOf compares addresses: list[4] is found at 4 although an equal 12 stands at
    // 1, and a separate 12 is not found. Ties go to the first element, so MaxObj picks 31 over 35.
    // An infinite key must still win when it is the only one. Median takes the upper middle, 3 of
    // 1, 2, 3, 4, and its flag skips the sorting. The hash starts from the length, then multiplies
    // and adds for each element, wrapping to an int.
    const std::pair<int, int> cases[] = {
        {Count(AsEnumerable(list)), 5},
        {FirstIndex(list, IsEven), 1},
        {IndexOf(ListUtil::List(1, 3), IsEven), -1},
        {GetAtIndexOrDefault(list, 3), 35},
        {GetAtIndexOrDefault(list, 5), 0},
        {IndexOrDefault(std::set{5, 6}, 1), 6},
        {IndexOrDefault(list, -1, 9), 9},
        {EnumerableElementAt(AsEnumerable(list), 2).value_or(-1), 14},
        {EnumerableIndexOf(list, list[4]), 4},
        {EnumerableIndexOf(list, 12), -1},
        {GetOrDefault(std::map<Maybe, int>{{1, 8}}, 1), 8},
        {GetOrDefault(std::map<Maybe, int>{{std::nullopt, 8}}, std::nullopt), 0},
        {MinObj(list, Tens), 12},
        {MaxObj(list, Tens), 31},
        {MaxObj(Ints{1, 2}, [](int n) { return 1 + n * 1e-12; }), 2},
        {MaxObj(none, Tens), 0},
        {*MinObj(std::vector<Maybe>{7}, [](Maybe) { return INFINITY; }), 7},
        {MinIndex(list), 12},
        {MinIndex(list, std::compare_three_way()), 1},
        {MinIndex(none, std::minus()), -1},
        {Median(Ints{4, 1, 3, 2}), 3},
        {Median(Ints{9, 1, 5}, true), 1},
        {Median(none), 0},
        {SecondLast(list), 35},
        {First(std::set{4, 2}), 2},
        {GetArrayHashCode(Ints{7}), 314159 + 7},
        {GetArrayHashCode(Ints{1, 2}), static_cast<int>((2 * 314159LL + 1) * 314159 + 2)},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.first, row.second) << "case " << &row - cases;
}

TEST(ListExtensions, Questions) {
    using ListUtil::IsSortedAscending;
    // Nothing is asked of an empty second list, so ContainsAll is true for it and ContainsAny
    // false.
    const std::pair<bool, bool> cases[] = {
        {IsSortedAscending(Ints{}), true},
        {IsSortedAscending(Ints{-3, 1, 1, 2}), true},
        {IsSortedAscending(ListUtil::List(0, -1, -5)), false},
        {ContainsAll(Ints{1}, Ints{}), true},
        {ContainsAll(std::set{1, 2}, Ints{2, 3}), false},
        {ContainsAny(Ints{1, 2}, Ints{3, 2}), true},
        {ContainsAny(Ints{1}, Ints{}), false},
        {HasIndex(Ints{1}, 1), false},
        {ArrayEquals(Ints{1, 2}, std::array{1, 2}), true},
        {ArrayEquals(Ints{1, 2}, Ints{1, 2, 3}), false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.first, row.second) << "case " << &row - cases;
    EXPECT_EQ(AllSame(ListUtil::List(4, 4)), std::pair(true, 4));
    EXPECT_EQ(AllSame(Ints{4, 4, 5}), std::pair(false, 0));
    // An empty list has no shared value to return, so it does not count as all the same.
    EXPECT_EQ(AllSame(Ints{}), std::pair(false, 0));
    EXPECT_EQ(SplitOnPredicate(Ints{1, 2, 3, 4}, IsEven), std::pair(Ints{2, 4}, Ints{1, 3}));
}

TEST(ListExtensions, ChangesInPlace) {
    // Lambdas without captures convert to plain function pointers, which keeps the table simple.
    // Inserting at 4 fills the gap at index 3 with 0, and ZipApply stops at the shorter list.
    // GetOrAdd returns a reference into the list, so assigning 8 to it replaces the 2 it found.
    const struct {
        void (*change)(Ints&);
        Ints after;
    } cases[] = {
        {[](Ints& list) { InsertAtIndex(list, 4, 9); }, {1, 2, 4, 0, 9}},
        {[](Ints& list) { InsertAtIndex(list, 1, 9); }, {1, 9, 4}},
        {[](Ints& list) { EXPECT_FALSE(AddOnce(list, 2)); }, {1, 2, 4}},
        {[](Ints& list) { EXPECT_TRUE(AddUnique(list, 3)); }, {1, 2, 4, 3}},
        {[](Ints& list) { EXPECT_TRUE(AddNotNull(list, 0)); }, {1, 2, 4, 0}},
        {[](Ints& list) { EXPECT_TRUE(RemoveFirst(list, IsEven)); }, {1, 4}},
        {[](Ints& list) { EXPECT_FALSE(RemoveFirst(list, Tens)); }, {1, 2, 4}},
        {[](Ints& list) { AddOrReplace(list, 9, IsEven); }, {1, 9, 4}},
        {[](Ints& list) { AddOrReplace(list, 9, Tens); }, {1, 2, 4, 9}},
        {[](Ints& list) { GetOrAdd(list, IsEven) = 8; }, {1, 8, 4}},
        {[](Ints& list) { GetOrAdd(list, Tens, [] { return 50; }); }, {1, 2, 4, 50}},
        {[](Ints& list) { ForEachIndex(list, [](int& n, int index) { n *= index; }); }, {0, 2, 8}},
        {[](Ints& list) { ZipApply(list, ListUtil::List(10, 20), [](int& a, int b) { a += b; }); }, {11, 22, 4}},
    };
    for (const auto& row : cases) {
        Ints list{1, 2, 4};
        row.change(list);
        EXPECT_EQ(list, row.after) << "case " << &row - cases;
    }
}

TEST(ListExtensions, BadArgumentsThrowAndChangeNothing) {
    Ints list{1};
    std::mt19937 generator;
    std::map<Maybe, int> dictionary{{1, 1}};
    auto queue = IterTools::ToQueue(Ints{1, 2});
    Grid<int> grid(3, 2);
    // The bad y is noticed only when the walk begins, so building the sequence here must not
    // throw. EveryNthElement, by contrast, checks its step at the call.
    const auto outside = ValuesAtY(grid, 2);

    EXPECT_THROW(EveryNthElement(list, 0), std::invalid_argument);
    EXPECT_THROW(InsertAtIndex(list, -1, 9), std::out_of_range);
    EXPECT_THROW(ListExtensions::Random(Ints{}, generator), std::out_of_range);
    EXPECT_THROW(SecondLast(list), std::out_of_range);
    EXPECT_THROW(MakeNew<int>(-1), std::out_of_range);
    EXPECT_THROW(AddNonNullKey(dictionary, 1, 2), std::invalid_argument);
    EXPECT_THROW(QueueExtensions::DequeueIntoList(queue, 3), std::out_of_range);
    EXPECT_THROW(outside.begin(), std::out_of_range);
    EXPECT_THROW(SetValuesAtX(grid, 3, 1), std::out_of_range);
    // An empty group has no first element to work out a limit from.
    EXPECT_THROW(ToList(LimitGroups(std::map<int, Ints>{{1, {}}}, Tens)), std::logic_error);
    EXPECT_THAT([] { First(std::set<int>()); }, testing::ThrowsMessage<std::logic_error>("No elements."));

    // A null key is skipped silently, while a key that is already present throws.
    AddNonNullKey(dictionary, std::nullopt, 2);
    EXPECT_THAT(dictionary, ElementsAre(testing::Pair(1, 1)));
    EXPECT_EQ(list, Ints{1});
    // The count is checked before anything is taken out, so asking for three leaves both elements
    // in place.
    EXPECT_EQ(queue.size(), 2u);
}

TEST(ListExtensions, ListsOfObjects) {
    auto animals = MakeNew<std::shared_ptr<Animal>>(2);
    // Changing one element shows that MakeNew built separate objects and did not repeat one
    // pointer.
    animals[1]->legs = 2;
    EXPECT_EQ(Clone(animals), (Ints{4, 2}));
    EXPECT_FALSE(AddNonNull(animals, nullptr));
    EXPECT_EQ(FirstOfTypeOrDefault<Cat>(animals), nullptr);

    animals[1] = std::make_shared<Cat>();
    EXPECT_EQ(ToList(Types(animals)), (std::vector<std::type_index>{typeid(Animal), typeid(Cat)}));
    animals[0] = nullptr;
    EXPECT_EQ(FirstOfTypeOrDefault<Cat>(animals), animals[1].get());
    EXPECT_THROW(Clone(animals), std::invalid_argument);
    // The predicate matches the null entry at index 0, but a null match counts as not found, so a
    // new object is appended as the third.
    EXPECT_NE(GetOrAdd(animals, std::logical_not()), nullptr);
    EXPECT_EQ(animals.size(), 3u);
}

TEST(ListExtensions, DepthFirstTraversalVisitsTheFirstChildFirst) {
    const std::map<int, Ints> tree{{1, {2, 4}}, {2, {3}}};
    // A node without children gives a null pointer. The others point into the tree, which must
    // therefore outlive the walk.
    const auto children = [&](int node) { return tree.contains(node) ? &tree.at(node) : nullptr; };
    // Each pair is a node and its depth. Node 3, below 2, comes before 2's sibling 4.
    EXPECT_EQ(ToList(ListUtil::DepthFirstTraversal(1, children)), (Pairs{{1, 0}, {2, 1}, {3, 2}, {4, 1}}));
}

TEST(ListExtensions, SetsStacksQueuesAndGrids) {
    auto set = MakeHashSet<int>(Ints{1, 2}, std::array{2, 3});
    RemoveRange(set, Ints{1, 9});
    EXPECT_THAT(set, testing::UnorderedElementsAre(2, 3));
    // Removing a set from itself is the hard case: erasing an element while walking the same set
    // would invalidate the walk's iterator.
    RemoveRange(set, set);
    EXPECT_TRUE(set.empty());

    std::stack<int> stack;
    StackExtensions::PushRange(stack, Ints{1, 2, 3});
    EXPECT_EQ(stack.top(), 3);

    std::queue<int> queue;
    QueueExtensions::AddRange(queue, Ints{1, 2, 3});
    EXPECT_EQ(QueueExtensions::DequeueIntoList(queue, -1), Ints{});
    EXPECT_EQ(QueueExtensions::DequeueIntoList(queue, 2), (Ints{1, 2}));
    EXPECT_EQ(queue.front(), 3);

    Grid<int> grid(3, 2);
    SetValuesAtX(grid, 1, 7);
    // The second write wins where the two lines cross, so the cell at 1, 1 ends as 8.
    SetValuesAtY(grid, 1, 8);
    EXPECT_EQ(ToList(XYIter(grid)), (Ints{0, 8, 7, 8, 0, 8}));
}

TEST(ListExtensions, EnumExclusionsMatchNamesExactly) {
    using namespace EnumEnumerableExtensions;
    std::vector<Colour> seen;
    // Green is excluded by name and the undeclared value by its number, 7. Blue stays, because
    // "blue" differs in case.
    ForEachWithoutExclusions(std::array{Colour::Red, Colour::Green, Colour::Blue, Colour{7}},
                             [&](Colour colour) { seen.push_back(colour); });
    EXPECT_THAT(seen, ElementsAre(Colour::Red, Colour::Blue));

    // This enum has no exclusion list of its own, so its Green is kept.
    enum class Undeclared { Green };
    EXPECT_EQ(Count(WithoutExclusions(std::array{Undeclared::Green})), 1);
}

} // namespace
} // namespace Brevant
