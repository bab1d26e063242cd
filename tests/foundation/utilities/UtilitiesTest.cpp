/*
 * Tests helpers for reflection, binding, names, dates, hashing and labels. The small types at the
 * top supply the inheritance, attributes and matching members that the first tests look up. Later
 * tests mostly call plain functions, with a simulated calendar or a temporary folder where the
 * result depends on the surroundings.
 */
#include <gmock/gmock.h>

#include "engine/ui/UILabel.h"
#include "foundation/utilities/DateTimeExtensions.h"
#include "foundation/utilities/EngineExtension.h"
#include "foundation/utilities/InjectionUtils.h"
#include "foundation/utilities/MD5Utils.h"
#include "support/TestApp.h"

namespace Brevant {
namespace {

using namespace std::chrono_literals;
using namespace DateTimeExtensions;
using testing::ElementsAre;

struct IToy {
    virtual ~IToy() = default;
    virtual void Play() = 0;
};

// No member uses Size; it only makes Toy<int> and Toy<char> distinct types. Play stays pure, so a
// Toy cannot be created by itself and is left out when concrete classes are listed.
template <class Size>
struct Toy : IToy {
    Reactive<int> Age;
    DESCRIBE(Toy, (IToy), Age)
};

struct Ball : Toy<int> {
    void Play() override {}
    std::string Colour;
    DESCRIBE(Ball, (Toy), Colour)
    ATTRIBUTES(Ball, HttpRequestDefinitionAttribute("/ball"))
};

struct BeachBall : Ball {
    DESCRIBE(BeachBall, (Ball))
};

struct Crayon {
    std::string Colour;
    // Has the name of Toy's Age but another type, so CopyTo must leave it at 5.
    float Age = 5;
    DESCRIBE(Crayon, (), Colour, Age)
};

TEST(InjectionUtils, BindsEachConcreteClassOnceInOrder) {
    Testing::TestApp app(
        {.registerTypes = [](TypeRegistry& types) { types.Add<Toy<int>, Ball, Crayon, BeachBall>(); }});
    EXPECT_THAT(ReflectionUtils::GetAllDerivedTypes<IToy>(true), ElementsAre(&TypeOf<Ball>(), &TypeOf<BeachBall>()));

    InjectionUtils::BindInterfacesAndSelfToAllTypeDriveFrom<IToy>(app.Container());
    InjectionUtils::BindIFactoryForAllDriveTypeFromPool<IToy>(app.Container());
    EXPECT_THAT(app.Container().ResolveAll<IToy>(), ElementsAre(testing::_, &app.Container().Resolve<BeachBall>()));
    auto& pools = app.Container().Resolve<InjectionUtils::DerivedPools<IToy>>();
    // The handle ends with this statement, which gives the Ball back to its pool. The next Spawn
    // returns it with its Colour still set.
    pools.Spawn<Ball>()->Colour = "used";
    EXPECT_EQ(pools.Spawn<Ball>()->Colour, "used");
}

TEST(ReflectionUtils, CopiesMatchingMembersAndKeepsSubscribers) {
    Ball from;
    from.Age.Set(3);
    from.Colour = "red";
    Ball to;
    Scope scope;
    int seenAge = 0;
    to.Age.Subscribe(scope, [&](int age) { seenAge = age; });
    ReflectionUtils::CopyTo(from, to);
    EXPECT_EQ(seenAge, 3);

    Crayon crayon;
    ReflectionUtils::CopyTo(to, crayon);
    EXPECT_EQ(crayon.Colour, "red");
    EXPECT_EQ(crayon.Age, 5);
}

TEST(TypeExtension, FindsTemplateBasesAndAClassesOwnAttributes) {
    // BeachBall derives from Toy<int>, yet the question about Toy<char> is answered with true: the
    // template argument is ignored.
    EXPECT_TRUE(TypeExtension::IsSubclassOfRawGeneric(TypeOf<BeachBall>(), TypeOf<Toy<char>>()));
    EXPECT_FALSE(TypeExtension::IsSubclassOfRawGeneric(TypeOf<Crayon>(), TypeOf<Toy<char>>()));
    EXPECT_EQ(TypeExtension::GetCustomAttribute<HttpRequestDefinitionAttribute>(Ball())->Route, "/ball");
    // The attribute sits on Ball, and a derived class does not inherit it.
    EXPECT_FALSE(TypeExtension::GetCustomAttribute<HttpRequestDefinitionAttribute>(TypeOf<BeachBall>()));
}

// An underscore goes before each capital except at the very start, even after another underscore,
// hence "level__start". Accented capitals count too, and a byte that is not valid UTF-8 passes
// through unchanged.
TEST(StringExtension, ToSnakeCase) {
    const std::pair<std::string, std::string> cases[] = {
        {"LevelStart", "level_start"},
        {"ABTest", "a_b_test"},
        {"Level_Start", "level__start"},
        {"level2Start", "level2_start"},
        {"A", "a"},
        {"", ""},
        {"ÉtéÀParis", "été_à_paris"},
        {"A\xFFZ", "a\xFF_z"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StringExtension::ToSnakeCase(text), expected);
}

// Weeks of a year or month begin on Sunday, as 2 January 2022 was. February 2015 began on a Sunday
// and had 28 days, exactly 4 weeks; December 2023 ran from a Friday to a Sunday and touches 6.
TEST(DateTimeExtensions, CountsWeeks) {
    EXPECT_EQ(GetWeekIndexFromStart(DateTime::From(1, 1, 7)), 0);
    EXPECT_EQ(GetWeekIndexFromStart(DateTime::From(1, 1, 8)), 1);
    EXPECT_EQ(GetWeekIndexOfYear(DateTime::From(2022, 1, 1)), 1);
    EXPECT_EQ(GetWeekIndexOfYear(DateTime::From(2022, 1, 2)), 2);
    EXPECT_EQ(GetTotalWeeksOfMonth(2015, 2), 4);
    EXPECT_EQ(GetTotalWeeksOfMonth(2023, 12), 6);
    EXPECT_THROW(GetTotalWeeksOfMonth(2023, 13), std::out_of_range);
}

TEST(DateTimeExtensions, TakesADateWithoutAZoneAsLocal) {
    const Testing::TestApp app({.calendar = {DateTime::From(1970, 1, 2, 500ms), 2h}});
    EXPECT_EQ(TimeUtils::LocalSeconds(), 86400.5);
    EXPECT_EQ(GetCurrentTimestampInMilliSecond(), 86'400'500);
    // 3:00 local time at an offset of two hours is 1:00 UTC, hence 3600.
    EXPECT_EQ(GetTimestampInSecond(DateTime::From(1970, 1, 1, 3h)), 3600);
    EXPECT_EQ(GetTimestamp(DateTime::From(2024, 1, 1)).Offset, 2h);
    // This is 22:13 UTC on the 14th. Adding the offset of two hours would give the 15th, so the
    // result stays in UTC.
    EXPECT_EQ(ToFormatDateTime(ToDateTime(1'700'000'000)), "14/11/2023");
    EXPECT_THROW(ToDateTime(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
}

TEST(MD5Utils, GivesUpperCaseDigitsOrNothing) {
    Testing::LogCapture log;
    const Testing::TempFolder folder;
    EXPECT_EQ(MD5Utils::GetMD5HashFromFile(folder.Write("empty", "")), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(MD5Utils::GetMD5HashFromFile(folder.Path() / "missing"), "");
    EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST(ReactiveTextExtension, ALabelFollowsAValueUntilCancelled) {
    const Testing::TestApp app;
    auto& label = EngineExtension::GetOrAddComponent<UILabel>(World::Current().Create("Coins"));
    Reactive<int> coins(1);
    Subscription subscription = ReactiveTextExtension::SubscribeToText(coins, label);
    coins.Set(2);
    subscription.Cancel();
    coins.Set(3);
    EXPECT_EQ(label.text, "2");
}

} // namespace
} // namespace Brevant
