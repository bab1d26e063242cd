/*
 * Checks how window events become touches, key strokes and text, and how the app pauses and quits.
 * The input tests post all events before the first frame and then read frame by frame, which shows
 * how Input spreads a burst over several frames. The app tests send their events through a test
 * app and watch its components or its machine.
 */
#include <gmock/gmock.h>

#include "support/TestApp.h"

namespace Engine {
namespace {

using namespace WindowEvents;
using enum Pointer::Action;
using enum TouchPhase;
using Seen = std::vector<std::pair<TouchPhase, float>>;

Seen TouchesAfter(const std::vector<WindowEvent>& events) {
    Input input;
    for (const WindowEvent& event : events)
        input.Post(event);
    Seen seen;
    // Five frames suffice for the longest gesture here, which has five phases.
    for (int frame = 0; frame < 5; ++frame) {
        input.BeginFrame();
        for (const Touch& touch : input.Touches())
            seen.emplace_back(touch.phase, touch.position.x);
    }
    return seen;
}

TEST(Input, AGestureWithinOneFrameIsPlayedOutOverSeveral) {
    // The move to 9 comes before any press and makes no touch. The moves to 2 and 3 share one
    // frame, which shows only the last position.
    EXPECT_EQ(TouchesAfter({Pointer{Move, {9, 0}}, Pointer{Down, {1, 0}}, Pointer{Move, {2, 0}}, Pointer{Move, {3, 0}},
                            Pointer{Up, {3, 0}}, Pointer{Down, {7, 0}}, Pointer{Up, {7, 0}}}),
              (Seen{{Began, 1}, {Moved, 3}, {Ended, 3}, {Began, 7}, {Ended, 7}}));
}

TEST(Input, OnlyThePrimaryButtonTouchesAndLosingFocusCancelsIt) {
    EXPECT_EQ(TouchesAfter({Pointer{Down, {1, 0}, 1}, Pointer{Up, {1, 0}}}), Seen());
    // The touch is cancelled where it was last seen, at 1, and the later release at 5 adds
    // nothing.
    EXPECT_EQ(TouchesAfter({Pointer{Down, {1, 0}}, Focus{false}, Pointer{Up, {5, 0}}}),
              (Seen{{Began, 1}, {Canceled, 1}}));
    EXPECT_EQ(TouchesAfter({Pointer{Down, {1, 0}}}).back().first, Stationary);
}

TEST(Input, AHeldKeyRepeatsItsStrokeButNotItsPressAndTypingKeepsItsOrder) {
    Input input;
    for (const WindowEvent& event :
         std::vector<WindowEvent>{KeyChange{Key::Backspace}, Text{"a"}, Text{"b"}, KeyChange{Key::Backspace}})
        input.Post(event);
    const auto next = [&] {
        input.BeginFrame();
        return std::tuple(input.GetKeyDown(Key::Backspace), input.KeyStrokes().size(), input.TypedText());
    };
    // Text and strokes that alternate are kept apart in frames: backspace, then "ab", then
    // backspace. No release lies between the two strokes, so the second is a repeat and not a new
    // press.
    EXPECT_EQ(next(), std::tuple(true, 1u, ""));
    EXPECT_EQ(next(), std::tuple(false, 0u, "ab"));
    EXPECT_EQ(next(), std::tuple(false, 1u, ""));
}

struct LifeWatcher final : Component {
    void Update() override { calls += "update "; }
    void OnApplicationPause(bool paused) override {
        calls += fmt::format("pause:{}@{:.0f} ", paused, Time::Now(TimeMode::Unscaled));
    }
    void OnApplicationQuit() override { calls += "quit "; }

    std::string calls;

    DESCRIBE(LifeWatcher, (Component))
};

TEST(App, StandsStillWhilePausedAndQuitsOnce) {
    Testing::TestApp app;
    const auto& watcher = World::Current().Create("Watcher").Add<LifeWatcher>();
    app.Send(Pause{true});
    app.Skip(90);
    app.Send(Pause{false});
    // The scaled clock leaves out the 90 seconds of the pause, which the unscaled one counts.
    EXPECT_LT(Time::Now(), 1);
    app.app.Quit();
    app.Send(Quit{});
    app.Step();
    // One update follows the pause, and two requests to quit give one call.
    EXPECT_EQ(watcher.calls, "pause:true@0 pause:false@90 update quit ");
    EXPECT_TRUE(app.app.HasQuit());
}

TEST(App, HandsTheHeapsFreePagesBackOnceASecondWhileItRunsButNotWhilePaused) {
    Testing::TestApp app;
    const std::atomic<int>& givenBack = app.machine.system.memoryGivenBack;
    app.RunFor(2.5);
    // The count goes up on a worker, so the workers must be done before it is read.
    Scheduler::Current().SettleWorkers();
    EXPECT_EQ(givenBack, 3) << "at 0, 1 and 2 seconds, on a worker";
    app.Send(Pause{true});
    app.RunFor(3);
    Scheduler::Current().SettleWorkers();
    EXPECT_EQ(givenBack, 3);
}

} // namespace
} // namespace Engine
