/*
 * Runs the camera controller frame by frame in a started game and checks where it ends, what
 * interrupts it and how far it moves per frame. Tests await a movement to see its result, or leave
 * it running to see what a later call does to it.
 */
#include "game/camera/CameraController.h"

#include <gtest/gtest.h>

#include "support/GameApp.h"

namespace Quillaro {
namespace {

struct CameraControllerTest : testing::Test {
    Vector3 Position() const { return camera.Camera().Object().Position(); }
    /// The furthest that the camera goes up or down in one frame of the next `seconds`.
    float LargestStep(double seconds) {
        float largest = 0;
        // Counts 60 frames to the second, so 0.5 gives 30 steps.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const float before = Position().y;
            game.Step();
            largest = std::max(largest, std::abs(Position().y - before));
        }
        return largest;
    }

    Testing::GameApp game;
    // Taken out of the game, so it must be declared after it.
    CameraController& camera = game.Get<CameraController>();
};

TEST_F(CameraControllerTest, ANewZoomOrAPlacementEndsWhatIsUnderWay) {
    const Task<> first = camera.ChangeCameraSizeWithAni(5, 15, 1);
    game.RunFor(0.5);
    // Halfway from 5 to 15 after half of its second.
    EXPECT_NEAR(camera.GetOthoSize(), 10, 0.2);
    game.Await(camera.ChangeCameraSizeWithAni(3, 4, 0.2f));
    // Time enough for the first zoom to reach 15, had it gone on beside the second.
    game.RunFor(1);
    EXPECT_FLOAT_EQ(camera.GetOthoSize(), 4);
    EXPECT_THROW(first.Result(), OperationCancelled);

    camera.ChangeCameraSize(20, 1);
    camera.SlideTo(-5, 1);
    game.RunFor(0.3);
    camera.SetCameraSize(11);
    camera.SetCameraPosition(15, -10);
    game.RunFor(1);
    EXPECT_FLOAT_EQ(camera.GetOthoSize(), 11);
    EXPECT_EQ(Position(), Vector3(15, -10, -40));

    game.Await(camera.MoveCamera(Vector3(2, 3, 7), 0.5f));
    // The z of the target, 7, is ignored: the camera keeps its distance of -40.
    EXPECT_EQ(Position(), Vector3(2, 3, -40));
}

TEST_F(CameraControllerTest, TheLeanTowardsTheDollNeverJumps) {
    // The second round shows that the first left nothing behind.
    for (int carry = 0; carry < 2; ++carry) {
        game.Await(camera.SlideTo(-6, 1));
        camera.OnStartEnd(true, 1);
        // The lean lifts the camera from -6 to -4.5. Done in one frame that would be a step of
        // 1.5, ten times the limit.
        EXPECT_LT(LargestStep(2), 0.15f);
        EXPECT_NEAR(Position().y, -4.5, 0.01);

        // An item that goes back slides the camera first and ends the lean afterwards.
        camera.SlideTo(-5, 0.5f);
        EXPECT_LT(LargestStep(0.6), 0.15f);
        camera.OnStartEnd(false, 0.5f);
        EXPECT_EQ(LargestStep(0.5), 0);
        EXPECT_FLOAT_EQ(Position().y, -5);
        EXPECT_EQ(camera.animator->GetFloat("CenterOffset"), 1);
    }
}

TEST_F(CameraControllerTest, TheRaisedFramingIsEnteredAndLeftOnce) {
    camera.ShowAnim(false);
    EXPECT_EQ(LargestStep(0.2), 0);
    camera.ShowAnim(true);
    game.RunFor(1.2);
    EXPECT_FLOAT_EQ(Position().y, -3);
    EXPECT_FLOAT_EQ(camera.GetOthoSize(), 13);
    camera.ShowAnim(true);
    EXPECT_EQ(LargestStep(0.2), 0);
    camera.ShowAnim(false);
    game.RunFor(1.2);
    EXPECT_FLOAT_EQ(Position().y, -5);
}

TEST_F(CameraControllerTest, ANarrowScreenSeesAsFarAcrossAsTheStagingNeeds) {
    camera.SetCameraSize(16);
    // Half the height is 16, so half the width is 16 * 720 / 1280 = 9 and 16 * 960 / 1280 = 12. At
    // 720 x 1680 it would be only 6.9, and the view has to widen to 9.
    for (const auto& [size, halfWidth] : {std::pair(PixelSize{720, 1680}, 9), {{720, 1280}, 9}, {{960, 1280}, 12}}) {
        game.machine.window.size = size;
        game.Step();
        EXPECT_NEAR(camera.Camera().ScreenToWorldPoint({0, 0}).x, -halfWidth, 0.001);
    }
}

} // namespace
} // namespace Quillaro
