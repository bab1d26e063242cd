/*
 * Starts tweens on one object or on plain callbacks, advances the app in fixed frames and checks
 * values, callbacks and the tasks that wait on a tween. A tween is started with a scope and, in
 * many tests, an object; the end of either one ends it early. Only a regular finish or a call to
 * Complete runs the completion callback. Notes record which callbacks ran, so an empty list is as
 * much a result as a full one.
 */
#include <gmock/gmock.h>

#include "engine/animation/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public testing::Test {
protected:
    /// In frames of an eighth of a second, which add up exactly.
    void Pass(double seconds) {
        for (; seconds > 0; seconds -= 0.125)
            app.Skip(0.125);
    }
    // The text is taken by value and captured by copy, since the callback runs long after this
    // call has returned.
    std::function<void()> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    // Initialisers run in this order, so app is up before object asks World::Current() for the
    // Kite.
    Testing::TestApp app;
    Scope scope;
    Ref<SceneObject> object = World::Current().Create("Kite");
    std::vector<std::string> notes;
};

// The Back and Elastic curves leave the range 0 to 1 on purpose, so results must not be clamped;
// Step stays at 0 until the very end. The tolerance matches values written to four digits.
TEST(Ease, FollowsTheKnownCurves) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::Step, 0.99f, 0.f},           {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},    {Ease::InOutSine, 0.25f, 0.1464f},  {Ease::InOutSine, 0.75f, 0.8536f},
        {Ease::InBack, 0.5f, -0.0877f},   {Ease::OutBack, 0.5f, 1.0877f},     {Ease::OutCirc, 0.5f, 0.866f},
        {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::InOutBounce, 1.f, 1.f},
    };
    for (const auto& [ease, progress, expected] : cases)
        EXPECT_NEAR(Eased(ease, progress), expected, 1e-3) << TextOf(ease) << " at " << progress;
}

// The object moves to y 2 during the delay, and that must become the start. Half a second into the
// motion the default easing is at 0.75, so y is 2 + 0.75 * 8 = 8. The parent's scale of 2 turns
// the final world y of 10 into a local 5.
TEST_F(TweenTest, TakesItsStartAfterTheDelayAndEndsExactlyInWorldSpace) {
    SceneObject& parent = World::Current().Create("Parent");
    parent.localScale = Vector3(2);
    object->SetParent(parent);
    const Tween tween = Tweens::MoveY(scope, object, 10, 1).SetDelay(0.5f).OnComplete(Note("done"));

    Pass(0.25);
    object->SetPosition({3, 2, 0});
    Pass(0.75);
    EXPECT_EQ(object->Position(), Vector3(3, 8, 0));

    Pass(1);
    EXPECT_EQ(object->localPosition, Vector3(1.5, 5, 0));
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsPausesAndRestarts) {
    std::vector<float> values;
    const auto record = [&](float value) { values.push_back(value); };
    Tweens::Value(scope, 0, 2, 0.25f, record).SetEase(Ease::Linear).SetLoops(2, LoopMode::Yoyo);
    Pass(1);
    // Eight frames pass but only four values arrive, so a finished tween stops calling back.
    EXPECT_THAT(std::exchange(values, {}), ElementsAre(1, 2, 1, 0));

    const Tween endless = Tweens::Value(scope, 0, 3, 0.375f, record).SetEase(Ease::Linear).SetLoops(Tween::endless);
    Pass(0.5);
    endless.Pause();
    Pass(1);
    endless.Restart();
    Pass(0.125);
    // At 0.375 the endless tween reports 0, the start of its next pass, and not 3. The pause adds
    // no value, and Restart makes the last one 1 where carrying on would give 2.
    EXPECT_THAT(values, testing::Pointwise(testing::FloatEq(), {1, 2, 0, 1, 1}));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Clock::Current().TimeScale = 0;
    const Ref sprite = Ref<SpriteRenderer>(object->Add<SpriteRenderer>());
    Tweens::Scale(scope, object, 3, 0.5f);
    Tweens::Fade(scope, sprite, 0, 0.5f).SetTimeMode(TimeMode::Unscaled);
    Pass(1);
    EXPECT_EQ(object->localScale, Vector3(1));
    EXPECT_EQ(sprite->color, (Color{1, 1, 1, 0}));
}

// The path is 1 + 3 long, so half the time covers 2 units and ends at y 1, past the corner.
// Turning from 350 to 30 goes up by 40, and half way is 370, read as 10.
TEST_F(TweenTest, PathsKeepAnEvenPaceTurnsGoTheShortWayAndPunchesReturn) {
    object->localRotation.z = 350;
    Tweens::MoveAlong(scope, object, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
    Tweens::RotateLocal(scope, object, {0, 0, 30}, 1).SetEase(Ease::Linear);
    Pass(0.5);
    EXPECT_NEAR(object->localPosition.y, 1, 1e-5);
    EXPECT_EQ(object->localRotation.z, 10);
    Pass(0.5);

    Tweens::Punch(scope, object, {2, 0, 0}, 0.5f, 2, 0.5f);
    Pass(0.25);
    EXPECT_EQ(object->localPosition, Vector3(3, 3, 0));
    Pass(0.25);
    EXPECT_EQ(object->localPosition, Vector3(1, 3, 0));
}

// Kill, KillAll and destroying the object run OnKill, while resetting the scope runs no callback.
// In the four cases the waiters end with OperationCancelled.
TEST_F(TweenTest, EveryEarlyEndSkipsCompletionAndCancelsWaiters) {
    const std::pair<std::function<void(Tween)>, bool> endings[] = {
        {[](const Tween& tween) { tween.Kill(); }, true},
        {[&](const Tween&) { Tweens::KillAll(*object); }, true},
        {[&](const Tween&) { object->Destroy(); }, true},
        {[&](const Tween&) { scope.Reset(); }, false},
    };
    for (const auto& [end, ownerLives] : endings) {
        // Made anew per case, because one of the endings destroys it.
        object = World::Current().Create("Kite");
        const Tween tween = Tweens::Move(scope, object, {9, 0, 0}, 1).OnComplete(Note("done")).OnKill(Note("killed"));
        // The tween is a parameter and not a capture: it is copied into the coroutine, whereas
        // captures would die with the temporary lambda at the end of this statement.
        const Task<> waiter = [](Tween awaited) -> Task<> { co_await awaited; }(tween);
        Pass(0.25);
        end(tween);
        Pass(1);

        // The flag serves as the count: true gives one "killed", false an empty list.
        EXPECT_EQ(std::exchange(notes, {}), std::vector<std::string>(ownerLives, "killed"));
        EXPECT_THROW(waiter.Result(), OperationCancelled);
        EXPECT_THROW(tween.AsTask().Result(), OperationCancelled);
        EXPECT_TRUE(!object || object->localPosition.x < 5);
    }
}

TEST_F(TweenTest, CallbacksMayStartKillDestroyAndThrow) {
    // Declared before the first tween because its callback captures this variable by reference and
    // uses it only after the assignment below.
    Tween later;
    // This runs while the runner is in the middle of a frame. The kill must reach a tween due to
    // finish in that very frame, the destroyed object must silence its Spin, and the exception
    // must end in the log without stopping the other tweens.
    Tweens::Scale(scope, object, 2, 0.25f).OnComplete([&] {
        for (int i = 0; i < 100; ++i)
            Tweens::Value(scope, 0, 1, 0.25f, [](float) {});
        later.Kill();
        object->DestroyImmediate();
        throw std::runtime_error("torn string");
    });
    later = Tweens::Value(scope, 0, 1, 0.25f, [](float) {}).OnComplete(Note("killed one"));
    Tweens::Spin(scope, object, {0, 0, 720}, 0.25f).OnComplete(Note("orphan"));
    Tween self;
    self = Tweens::Value(scope, 0, 1, 0.125f, [&](float) { self.Kill(); }).OnComplete(Note("self"));

    Pass(0.25);
    // The new tweens are all still active: none may finish in the frame that started it.
    EXPECT_EQ(TweenRunner::Current().CountActive(), 100);
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("torn string")));
}

TEST_F(TweenTest, AGroupEndsWithItsLastMemberAndPassesOnCompletion) {
    std::int64_t count = 0;
    const auto start = [&] {
        // The count ends at 2^24 + 1, which a float cannot hold, so arriving exactly shows that
        // the value did not pass through one.
        return Tweens::Together(scope, {Tweens::Scale(scope, object, 2, 0.25f),
                                        Tweens::Count(scope, 0, 16'777'217, 1, [&](auto value) { count = value; })})
            .OnComplete(Note("all"));
    };
    const Task<> first = start().AsTask();
    Pass(0.875);
    EXPECT_FALSE(first.IsDone());
    Pass(0.125);
    EXPECT_NO_THROW(first.Result());

    count = 0;
    // Complete jumps to the end without a frame: the callback still receives the final count, and
    // "all" is noted a second time.
    start().Complete();
    EXPECT_EQ(count, 16'777'217);
    EXPECT_THAT(notes, ElementsAre("all", "all"));
}

} // namespace
} // namespace Engine
