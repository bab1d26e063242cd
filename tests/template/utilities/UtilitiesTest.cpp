/*
 * Tests independent helpers for weighted picks, a timed roll, signed angles, projectile launch and
 * device rating. The tests with randomness or timing create an app first, and the rest call the
 * functions directly.
 */
#include <gmock/gmock.h>

#include "support/TestApp.h"
#include "template/utilities/KandrelExtension.h"
#include "template/utilities/KandrelUtilities.h"

namespace Kandrel {
namespace {

using namespace KandrelExtension;

TEST(KandrelExtension, AWeightedPickFollowsItsWeights) {
    const Testing::TestApp app;
    std::map<char, int> picks;
    for (int i = 0; i < 2000; ++i)
        ++picks[RandomGachaWithWeight(OrderedMap<char, int>{{'a', 1}, {'b', 0}, {'c', 3}})];
    EXPECT_EQ(picks['b'], 0);
    // The weight 3 out of a total of 4 gives 2000 * 3 / 4 = 1500 expected picks, with a margin for
    // chance.
    EXPECT_NEAR(picks['c'], 1500, 100);
    // With all weights at zero there is nothing to draw from, so the last argument serves as the
    // index of the result, here the 5. Lists of different lengths are rejected.
    EXPECT_EQ(RandomGachaWithWeight<int>({4, 5}, {0, 0}, 1), 5);
    EXPECT_THROW(RandomGachaWithWeight<int>({4, 5}, {1}), std::invalid_argument);
}

TEST(KandrelExtension, ATimedRollShowsItemsUntilTheCooldownHasRunOut) {
    Testing::TestApp app;
    const Scope owner;
    int cycles = 0;
    std::string results;
    GachaItemWithTimer<char>(
        owner, {'a', 'b', 'c'}, [&](char item) { results += item; }, [&](char) { ++cycles; }, 1, 0.25f, 1);
    app.RunFor(0.9);
    EXPECT_EQ(results, "");
    // By 2.9 seconds five items have been shown, but the result has been delivered only once.
    app.RunFor(2);
    EXPECT_EQ(results, "b");
    EXPECT_EQ(cycles, 5);
}

TEST(KandrelExtension, InspectorAnglesAreSigned) {
    SceneObject object;
    object.localRotation = {330, 200, 10};
    // Angles above 180 lose a full turn: 330 becomes -30 and 200 becomes -160, while 10 stays as
    // it is.
    EXPECT_LT(glm::distance(GetRealRotationFromInSpector(object), Vector3(-30, -160, 10)), 0.01);
}

// With gravity 10, a rise of 5 needs a launch speed of 10 and takes 1 second, and a fall of 20
// takes 2. Covering -6 in those 3 seconds gives a horizontal speed of -2.
TEST(MotionProjectilesUtil, TheLaunchPeaksAtTheTopAndLandsOnTheTarget) {
    // Up 5 in one second, then down 20 in two.
    EXPECT_EQ(MotionProjectilesUtil::CalculateProjectileVelocityVector2D({0, 5}, {0, 0}, {-6, -15}, {0, -10}),
              Vector2(-2, 10));
}

TEST(PerformanceUtil, ProcessorsAndMemoryDecideTheTier) {
    using enum Quality;
    // The top tier needs enough of both, so 4 processors with 3000 MB reach only Medium. The
    // lowest tier needs a shortage of both, so 2 processors with 3000 MB still count as Medium.
    for (const auto& [processors, megabytes, tier] :
         {std::tuple(4, 4096, High), {4, 3000, Medium}, {3, 8000, Medium}, {2, 2048, Low}, {2, 3000, Medium}})
        EXPECT_EQ(PerformanceUtil::CheckDevicePerformance({.processorCount = processors, .memoryMegabytes = megabytes}),
                  tier);
}

} // namespace
} // namespace Kandrel
