/*
 * Checks helper functions that work on several kinds of map, and a dictionary that is saved as two
 * parallel lists. Most results are compared as short text such as {a=1,b=2}, which shows the order
 * of the entries as well as their values. The list-backed dictionary is tested both by calling its
 * serializing hooks directly and through a full JSON round trip.
 */
#include "foundation/collections/DictionaryExtensions.h"
#include "engine/core/Json.h"
#include "foundation/collections/ListBackedDictionary.h"

#include <gmock/gmock.h>

namespace Brevant {
namespace {

using namespace DictionaryExtension;
using DictionaryExtensions::GetOrAdd;
using testing::ElementsAre;
using testing::Pair;
using Scores = Engine::OrderedMap<std::string, int>;

TEST(DictionaryExtensions, GetOrAddRunsTheFactoryOnAMissOnly) {
    Engine::OrderedMap<std::string, std::unique_ptr<int>> cache;
    int calls = 0;
    const auto makeNull = [&] { return ++calls, std::unique_ptr<int>(); };

    EXPECT_EQ(GetOrAdd(cache, "a", makeNull), nullptr);
    // A stored null counts as present, so the factory does not run again. The result is a
    // reference into the map, and assigning to it fills the entry.
    GetOrAdd(cache, "a", makeNull) = std::make_unique<int>(7);
    EXPECT_EQ(*GetOrAdd(cache, "a", makeNull), 7);
    EXPECT_EQ(calls, 1);

    // The factory has to run before the entry is made, or a throw would leave an empty "b" behind.
    EXPECT_THROW(GetOrAdd(cache, "b", []() -> std::unique_ptr<int> { throw std::range_error(""); }), std::range_error);
    EXPECT_FALSE(cache.contains("b"));
}

TEST(DictionaryExtensions, AwaitableGetOrAddStoresTheFirstResult) {
    Scores cache;
    // The test completes the two sources by hand and so decides which result comes first. Nothing
    // is stored while they are pending, so both calls miss.
    const Engine::CompletionSource<int> fast, slow;
    const auto first = GetOrAdd(cache, "a", [&] { return fast.GetTask(); });
    const auto second = GetOrAdd(cache, "a", [&] { return slow.GetTask(); });
    EXPECT_TRUE(cache.empty());

    fast.SetResult(1);
    slow.SetResult(2);
    EXPECT_EQ(first.Result(), 1);
    // The second result finds the key taken and fails its own caller, while the stored 1 stays. A
    // later call gets that 1 and not the 3 of its factory.
    EXPECT_THROW(second.Result(), std::invalid_argument);
    EXPECT_EQ(GetOrAdd(cache, "a", [] { return Engine::FromResult(3); }).Result(), 1);
}

TEST(DictionaryExtensions, MergeKeepsTheEarliestValueAndSkipsNulls) {
    const Scores* none = nullptr;
    const Scores last{{"c", 3}, {"b", 3}};
    // The first map to name a key wins: a is 1 and not 2, b is 2 and not 3, and c comes from the
    // last map. Both the literal null and the null pointer are passed over.
    EXPECT_EQ(ToDebugString(Merge(Scores{{"a", 1}}, Scores{{"a", 2}, {"b", 2}}, nullptr, none, &last)),
              "{a=1,b=2,c=3}");
    EXPECT_EQ(ToDebugString(Copy(none)), "{}");
    EXPECT_EQ(Copy(last), last);
}

TEST(DictionaryExtensions, TextForms) {
    const std::map<int, std::optional<int>> values{{1, 5}, {2, std::nullopt}};
    EXPECT_EQ(ToDebugString(values), "{1=5,2=}");
    EXPECT_EQ(TryGetString(values, 1), "5");
    // An empty value and a missing key give the same answer, so the caller cannot tell them apart.
    EXPECT_EQ(TryGetString(values, 2), std::nullopt);
    EXPECT_EQ(TryGetString(values, 3), std::nullopt);
    EXPECT_THAT(ToStringVals(values), ElementsAre(Pair("1", "5"), Pair("2", std::nullopt)));
    EXPECT_EQ(std::any_cast<int>(ToGeneric(Scores{{"a", 4}}).at("a")), 4);

    // The two pointers are different keys in the map but turn into the same key once converted,
    // and this is refused instead of losing an entry.
    const std::map<std::shared_ptr<int>, int> twins{{std::make_shared<int>(1), 1}, {std::make_shared<int>(1), 2}};
    EXPECT_THROW(ToGeneric(twins), std::invalid_argument);
    EXPECT_THROW(ToStringVals(twins), std::invalid_argument);
}

TEST(ListBackedDictionary, RestoresFromItsListsAndSavesIntoThem) {
    // A repeated key keeps its first place and takes the last value. Where the lists differ in
    // length, the surplus is ignored, and a null key is skipped together with its value, so 'b'
    // still gets 2.
    const struct {
        std::vector<std::optional<char>> keys;
        std::vector<int> values;
        const char* restored;
    } cases[] = {
        {{'a', 'b', 'a'}, {1, 2, 3}, "{a=3,b=2}"},
        {{'a', 'b'}, {1}, "{a=1}"},
        {{std::nullopt, 'b'}, {1, 2, 3}, "{b=2}"},
    };
    for (const auto& [keys, values, restored] : cases) {
        // The entry 'z' is there before restoring and must be gone afterwards, since the lists
        // replace the content.
        ListBackedDictionary<std::optional<char>, int> dictionary{{'z', 9}};
        dictionary.keyData = keys;
        dictionary.valueData = values;
        dictionary.OnAfterDeserialize();
        EXPECT_EQ(ToDebugString(dictionary), restored);

        // The lists still hold the old state here. Saving must rewrite both from the live entries,
        // or 'n' would be lost on restoring.
        dictionary['n'] = 4;
        const std::string live = ToDebugString(dictionary);
        dictionary.OnBeforeSerialize();
        dictionary.OnAfterDeserialize();
        EXPECT_EQ(ToDebugString(dictionary), live);
    }
}

TEST(ListBackedDictionary, SurvivesTheSerializer) {
    using Dictionary = ListBackedDictionary<std::string, int>;
    // The keys are deliberately not in alphabetical order, so a serializer that sorts them would
    // fail.
    const std::string saved = Engine::Json::Serialize(Dictionary{{"b", 2}, {"a", 1}});
    EXPECT_EQ(ToDebugString(Engine::Json::Deserialize<Dictionary>(saved)), "{b=2,a=1}");
}

} // namespace
} // namespace Brevant
