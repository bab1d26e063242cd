/*
 * A simulated pointer drives a swipe manager, and the fixture records each swipe it reports
 * together with its speed. The tests cover sorting by angle, reporting at the release, and
 * reporting as soon as the distance suffices.
 */
#include "foundation/input/SwipeManager.h"

#include <gmock/gmock.h>

#include "support/TestApp.h"

namespace Brevant {
namespace {

class SwipeManagerTest : public testing::Test {
protected:
    SwipeManagerTest() {
        SwipeManager::SetAutoDetectSwipes(true);
        SwipeManager::OnSwipeDetected().Subscribe(manager, [this](Swipe swipe, Vector2 speed) {
            swipes.push_back(swipe);
            velocity = speed;
        });
    }

    Testing::TestApp app;
    // Members are initialised in order, so the app above must stay ahead of this use of the world.
    SwipeManager& manager = World::Current().Create("Swipes").Add<SwipeManager>();
    std::vector<Swipe> swipes;
    Vector2 velocity{};
};

TEST_F(SwipeManagerTest, SortsVectorsIntoFourOrEightDirections) {
    // The vector (10, 5.5) rises by about 29 degrees, past the 22.5 where eight directions turn
    // diagonal but short of 45. An exact diagonal goes to the vertical side of four.
    const std::tuple<Vector2, Swipe, Swipe> cases[] = {
        {{1, 1}, Swipe::Up, Swipe::UpRight}, {{10, 5.5f}, Swipe::Right, Swipe::UpRight},
        {{-9, 1}, Swipe::Left, Swipe::Left}, {{-1, -1}, Swipe::Down, Swipe::DownLeft},
        {{0, 0}, Swipe::None, Swipe::None},
    };
    for (const auto& [vector, ofFour, ofEight] : cases) {
        manager.useEightDirections = false;
        EXPECT_EQ(manager.GetSwipeDirByTouch(vector), ofFour);
        manager.useEightDirections = true;
        EXPECT_EQ(manager.GetSwipeDirByTouch(vector), ofEight);
    }
}

TEST_F(SwipeManagerTest, ReportsALongEnoughSwipeAtItsReleaseInPixelsASecond) {
    app.Drag({100, 100}, {110, 100});
    app.Press({100, 100});
    app.Move({300, 100});
    app.RunFor(2);
    EXPECT_TRUE(swipes.empty());
    app.Release();
    app.Step(3);
    EXPECT_THAT(swipes, testing::ElementsAre(Swipe::Right));
    // 200 pixels in 2 seconds make 100 a second.
    EXPECT_NEAR(velocity.x, 100, 5);
}

TEST_F(SwipeManagerTest, CanReportAsSoonAsThePointerIsFarEnough) {
    manager.triggerSwipeAtMinLength = true;
    app.Press({300, 300});
    app.Move({300, 295});
    EXPECT_TRUE(swipes.empty());
    app.Move({300, 250});
    EXPECT_TRUE(SwipeManager::IsSwipingDown());
    // Moving on within the same press must not report a second swipe.
    app.Move({100, 250});
    app.Release();
    EXPECT_THAT(swipes, testing::ElementsAre(Swipe::Down));
}

} // namespace
} // namespace Brevant
