/*
 * Checks the JSON reader and writer on described records, from enums and optionals to maps and
 * polymorphic pointers. Most tests go through Diary, which holds one member of each kind; the
 * fixture's app registers Cat and Diary, so that a "$type" can name them. Failures are told by
 * Json::Error, in one test with its exact text and place.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "support/TestApp.h"

namespace {

using namespace Engine;

enum class Mood { Calm, Giddy = 7 };
BOOST_DESCRIBE_ENUM(Mood, Calm, Giddy)

struct Pet {
    // Makes Pet polymorphic, without which the dynamic_cast to Cat below would not compile.
    virtual ~Pet() = default;
    std::string name;
    std::shared_ptr<Pet> chum;
    DESCRIBE(Pet, (), name, chum)
};

struct Cat : Pet {
    int lives = 9;
    DESCRIBE(Cat, (Pet), lives)
};

struct Diary {
    Mood mood = Mood::Calm;
    std::uint8_t age = 8;
    Reactive<float> volume = 1;
    std::optional<std::string> secret;
    OrderedMap<Mood, std::vector<int>> days;
    DateTime begun;
    std::shared_ptr<Pet> pet;
    DESCRIBE(Diary, (), mood, age, volume, secret, days, begun, pet)
};

struct JsonTest : testing::Test {
    Testing::TestApp app{{.registerTypes = [](TypeRegistry& types) { types.Add<Cat, Diary>(); },
                          .calendar = {DateTime::From(2024, 5, 1), std::chrono::hours(2)}}};
};

TEST_F(JsonTest, RoundTripsEveryKind) {
    // The text is already in the form that the writer gives, so that it can be compared whole: the
    // enum is a number as a value but a name as a key, and the map keeps Giddy before Calm.
    const std::string text =
        R"({"mood":7,"age":9,"volume":{"Value":0.1},"secret":null,"days":{"Giddy":[3,1],"Calm":[]},)"
        R"("begun":"2024-05-01T12:30:00.2500000+02:00","pet":{"$type":"Cat","name":"Mië","chum":null,"lives":3}})";
    const auto diary = Json::Deserialize<Diary>(text);
    EXPECT_EQ(dynamic_cast<Cat&>(*diary.pet).lives, 3);
    // 12:30 at two hours ahead of UTC is 10:30 UTC.
    EXPECT_EQ(diary.begun.ToUtc().ToText(), "2024-05-01T10:30:00.2500000Z");
    EXPECT_EQ(Json::Serialize(diary), text);
    EXPECT_EQ(Json::Deserialize<Diary>(Json::Serialize(Diary())).begun, DateTime());
}

TEST_F(JsonTest, IgnoresUnknownMembersAndKeepsDefaults) {
    const auto diary = Json::Deserialize<Diary>(R"({"later":[1],"mood":"Giddy"})");
    EXPECT_EQ(diary.age, 8);
    EXPECT_EQ(diary.mood, Mood::Giddy);
    EXPECT_TRUE(diary.days.empty());
}

TEST_F(JsonTest, NullForAListOrAMapMemberEmptiesIt) {
    Diary diary;
    diary.days[Mood::Calm] = {1};
    Json::Read(R"({"days":null,"age":3})", Reflect(diary));
    EXPECT_TRUE(diary.days.empty());
    EXPECT_EQ(diary.age, 3);
}

// Among these, 256 is one more than the eight bits of age hold, Cross is no Mood, and a Diary is
// registered but is no Pet. The 100,000 open brackets must end in an error and not in an exhausted
// stack.
TEST_F(JsonTest, RefusesWhatIsNotTheRecord) {
    for (const std::string& text : std::vector<std::string>{"", "null", "[]", "{", R"({"age":256})", R"({"age":null})",
                                                            R"({"days":{"Cross":[]}})", R"({"pet":{"$type":"Diary"}})",
                                                            std::string(100'000, '[')})
        EXPECT_THROW(Json::Deserialize<Diary>(text), Json::Error) << text.substr(0, 30);
}

TEST_F(JsonTest, RefusesAKeyGivenTwiceAndNullInPlaceOfAListOrAMapWithThePlace) {
    using Shelves = std::vector<OrderedMap<std::string, std::vector<int>>>;
    const std::function<void(const std::string&)> read[] = {[](const auto& text) { Json::Deserialize<Diary>(text); },
                                                            [](const auto& text) { Json::Deserialize<Shelves>(text); }};
    // The number picks the reader: 0 reads a Diary, 1 a list of maps. A key counts as given twice
    // by what it means, so "7" repeats Giddy, and it is refused even inside the unknown member
    // "later".
    for (const auto& [reader, text, message] : std::vector<std::tuple<int, std::string, std::string>>{
             {0, R"({"age":1,"age":2})", "The key 'age' is given twice at '/'"},
             {0, R"({"days":{"Calm":[1],"Giddy":[],"Calm":[2]}})", "The key 'Calm' is given twice at '/days'"},
             {0, R"({"days":{"Giddy":[],"7":[]}})", "The key '7' is given twice at '/days'"},
             {0, R"({"later":[{},{"x":1,"x":2}]})", "The key 'x' is given twice at '/later/1'"},
             {0, R"({"days":{"Calm":null}})", "Expected an array at '/days/Calm'"},
             {1, "null", "Expected an array at '/'"},
             {1, R"([{},null])", "Expected an object at '/1'"},
             {1, R"([{"a":[1],"b":null}])", "Expected an array at '/0/b'"}})
        EXPECT_THAT([&] { read[reader](text); }, testing::ThrowsMessage<Json::Error>(testing::StrEq(message))) << text;
}

TEST_F(JsonTest, LeavesOutLoops) {
    const auto pet = std::make_shared<Pet>();
    pet->chum = pet;
    EXPECT_EQ(Json::Serialize(*pet), R"({"name":""})");
    // Breaks the loop of shared pointers, which would otherwise keep the pet alive for good.
    pet->chum.reset();
}

} // namespace
