/*
 * Follows the hand that carries items, by its place, scale and animation name over time, and then
 * the effects that show for a set while. Flights and animations run on the game's clock, so each
 * check comes after a measured step of it, often one just before and one just after the moment in
 * question. A later call may interrupt an earlier one, and the tests pin down what remains of the
 * first.
 */
#include "styling/hand/HandController.h"

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "styling/hand/VfxManager.h"
#include "support/GameApp.h"

namespace Quillaro {
namespace {

// The game is declared before the hand because members are built in that order and the hand is
// fetched from the game.
struct HandControllerTest : testing::Test {
    std::string_view Animation() { return hand.Hand().Get<Skeleton>().AnimationName(); }
    Vector3 Position() { return hand.Hand().Position(); }

    Testing::GameApp game;
    HandController& hand = game.Get<HandController>();
    static constexpr Vector3 rest{-55, -55, 0};
    static constexpr Vector3 entrance{0, -20, 0};
};

TEST_F(HandControllerTest, TheHandFliesInGripsAndFliesOutToItsRest) {
    ASSERT_EQ(Position(), rest);
    const Task<> arrived = hand.MoveToElement({2, 3, 0}, true);
    EXPECT_EQ(Position(), entrance);
    EXPECT_EQ(hand.Hand().localScale, Vector3(1));
    EXPECT_EQ(hand.Hand().localRotation, Vector3(0, 180, 0));
    EXPECT_EQ(Animation(), "idle_xoe");
    // The flight ends between 0.75 and 0.85 seconds, so the task must be open at the first check
    // and done at the second.
    game.RunFor(0.75);
    EXPECT_FALSE(arrived.IsDone());
    game.RunFor(0.1);
    EXPECT_TRUE(arrived.IsDone());
    EXPECT_EQ(Position(), Vector3(2, 3, 0));
    EXPECT_EQ(Animation(), "nam_tay");
    // Gripping has two names: "nam_tay" on arrival and "idle_nam" once the grip is over. Opening
    // works the same way below, with "xoe_tay" and then "idle_xoe".
    game.RunFor(0.55);
    EXPECT_EQ(Animation(), "idle_nam");

    hand.ResetPositionWithAnim();
    EXPECT_EQ(Animation(), "xoe_tay");
    game.RunFor(0.75);
    EXPECT_NE(Position(), rest);
    game.RunFor(0.1);
    EXPECT_EQ(Position(), rest);
    EXPECT_EQ(Animation(), "idle_xoe");
}

TEST_F(HandControllerTest, ASmallFlightReplacesTheOneUnderWayAndTheSecondNamesComeLate) {
    SceneObject& brush = World::Current().Create("Brush");
    hand.MoveMakeUp(brush, {1, 1, 0});
    EXPECT_EQ(hand.Hand().localScale, Vector3(0.4f));
    game.RunFor(0.25);
    EXPECT_EQ(Position(), Vector3(1, 1, 0));
    EXPECT_EQ(Animation(), "nam_tay");

    // The hand opens before the grip's second name is due, which still comes, and then the opening's.
    game.RunFor(0.2);
    hand.ResetMakeUp(brush);
    EXPECT_EQ(Animation(), "xoe_tay");
    // At 0.3 seconds after the opening the grip's late name has replaced "xoe_tay", and by 0.55
    // the opening's own second name has replaced that.
    game.RunFor(0.3);
    EXPECT_EQ(Animation(), "idle_nam");
    game.RunFor(0.25);
    EXPECT_EQ(Animation(), "idle_xoe");

    // Called back on its way out, the hand stays where it is sent.
    hand.MoveMakeUp(brush, {-1, 2, 0});
    // Long enough for the flight out to have ended, had it gone on; the hand would then be away
    // from (-1, 2).
    game.RunFor(1.5);
    EXPECT_EQ(Position(), Vector3(-1, 2, 0));
    EXPECT_EQ(hand.Hand().localScale, Vector3(0.4f));
}

TEST_F(HandControllerTest, AnEffectShowsForItsTimeUnlessItIsGoneBefore) {
    VfxManager& effects = game.Get<VfxManager>();
    SceneObject& place = World::Current().Create("Place");
    const auto shown = [&] { return place.ChildRefs().empty() ? nullptr : place.ChildRefs().front(); };

    const Task<> shownFor = effects.SpawnVfx("VFX_Star", {1, 2, 0}, place, 1);
    // The effect need not be there when the call returns, so the test waits for a child to appear
    // before it starts to measure the second.
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(shown()); }));
    const Ref<SceneObject> star = shown();
    EXPECT_EQ(star->Position(), Vector3(1, 2, 0));
    EXPECT_TRUE(star->IsActiveInHierarchy());
    game.RunFor(0.9);
    EXPECT_FALSE(shownFor.IsDone());
    game.RunFor(0.2);
    EXPECT_TRUE(shownFor.IsDone());
    // Either is enough: the effect has left its place or is no longer active.
    EXPECT_FALSE(star->IsWithin(place) && star->IsActiveInHierarchy());

    const Task<> cutShort = effects.SpawnVfx("VFX_Star", {}, place, 1);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(shown()); }));
    // Destroyed in the middle of its time, the effect must not break the task that waits for it,
    // which still ends and holds no exception.
    shown()->DestroyImmediate();
    game.RunFor(1.1);
    EXPECT_TRUE(cutShort.IsDone());
    EXPECT_NO_THROW(cutShort.Result());
}

} // namespace
} // namespace Quillaro
