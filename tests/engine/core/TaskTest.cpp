/*
 * Checks how coroutine tasks start, wait, fail and end with their owner or scope. Baker's
 * coroutines note their progress in a list that the fixture owns, and the test app moves time on
 * by steps, so that a test can look just before and just after a task is due. An error goes to
 * whoever awaits the task, or else to the log.
 */
#include <gmock/gmock.h>

#include "support/TestApp.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct Baker : Owner {
    explicit Baker(std::vector<std::string>& steps) : steps(steps) {}

    Task<int> Bake(Task<> oven) {
        steps.emplace_back("begun");
        co_await oven;
        steps.emplace_back("baked");
        co_return 12;
    }
    Task<> Watch() {
        co_await WhenAll({WaitUntil([this] { return steps.size() > 5; }), Delay(1)});
    }
    // Ends with the scope it is given as well. Resetting that scope does not cut the coroutine off
    // at once: it runs on to its next co_await and goes no further.
    Task<> LeaveEarly(Scope& shift) {
        shift.Reset();
        steps.emplace_back("still running");
        co_await Task<>();
        steps.emplace_back("too far");
    }
    Task<> Burn(double after) {
        co_await Delay(after);
        throw std::runtime_error("burnt");
    }

    // Held by reference, so that the notes can still be read after the baker is destroyed.
    std::vector<std::string>& steps;
};

struct TaskTest : testing::Test {
    Testing::TestApp app;
    std::vector<std::string> steps;
    std::unique_ptr<Baker> baker = std::make_unique<Baker>(steps);
};

Task<int> Doubled(Task<int> task) {
    co_return 2 * co_await task;
}

TEST_F(TaskTest, StartsAtOnceAndServesEveryWaiter) {
    const Task<int> buns = baker->Bake(Delay(1));
    const Task<int> first = Doubled(buns);
    const Task<int> second = Doubled(buns);
    // One second takes 60 steps, so after 59 the oven is still on. The next step finishes Bake
    // with 12, and both waiters double it to 24.
    app.Step(59);
    EXPECT_THAT(steps, ElementsAre("begun"));
    app.Step();
    EXPECT_EQ(first.Result(), 24);
    EXPECT_EQ(second.Result(), 24);
}

TEST_F(TaskTest, EndsWithItsOwnerWhileWhatItAwaitedRunsOn) {
    const Task<> oven = Delay(1);
    // Doubled has no owner itself; it is cancelled because the Bake that it awaits ends with the
    // baker.
    const Task<int> waiter = Doubled(baker->Bake(oven));
    baker->Watch();
    baker.reset();
    app.RunFor(2);
    EXPECT_TRUE(oven.IsDone());
    EXPECT_THAT(steps, ElementsAre("begun"));
    EXPECT_THROW(waiter.Result(), OperationCancelled);
}

TEST_F(TaskTest, ThatEndsItsOwnScopeStopsAtTheNextAwait) {
    Scope shift;
    baker->LeaveEarly(shift);
    EXPECT_THAT(steps, ElementsAre("still running"));
}

TEST_F(TaskTest, ErrorsAreLoggedOnlyWhenNobodyTakesThem) {
    EXPECT_THROW(app.Await(baker->Burn(1)), std::runtime_error);
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre());

    baker->Burn(1);
    app.RunFor(1);
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre("Baker: burnt"));
}

TEST_F(TaskTest, WhenAllWaitsForTheSlowestEvenAfterAFailure) {
    // The failures come at 1 and 1.5 seconds, the last task ends at 2. Of the two errors one
    // reaches the awaiter and the other is logged.
    const Task<> all = WhenAll({baker->Burn(1), baker->Bake(Delay(2)), baker->Burn(1.5)});
    app.RunFor(1.9);
    EXPECT_FALSE(all.IsDone());
    EXPECT_THROW(app.Await(all), std::runtime_error);
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("burnt")));
}

TEST_F(TaskTest, DelaysFollowTheirClockAndCanBeCancelled) {
    Clock::Current().TimeScale = 0;
    std::stop_source cancel;
    const Task<> scaled = Delay(1, TimeMode::Scaled, cancel.get_token());
    const Task<> unscaled = Delay(1, TimeMode::Unscaled);
    app.RunFor(1);
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(scaled.IsDone());
    cancel.request_stop();
    EXPECT_THROW(app.Await(scaled), OperationCancelled);
}

TEST_F(TaskTest, TimersKeepTheBeatUntilTheirOwnerDies) {
    int beats = 0;
    Every(*baker, 0.025, [&] { ++beats; });
    After(*baker, 2, [&] { beats = -1; });
    app.RunFor(1);
    baker.reset();
    app.RunFor(2);
    // A beat is one and a half steps long. Forty in a second means that the remainder is carried
    // over; rounding each beat up to whole steps would give 30. The call due at 2 seconds never
    // comes, as its owner dies at 1.
    EXPECT_EQ(beats, 40);
}

TEST_F(TaskTest, WorkersHandBackResultsErrorsAndSignalsOnTheMainThread) {
    struct Progress {
        int percent;
    };
    SignalBus bus;
    bus.Declare<Progress>();
    bus.Subscribe<Progress>(*baker, [&](const Progress& signal) {
        EXPECT_TRUE(Scheduler::Current().IsMainThread());
        steps.push_back(std::to_string(signal.percent));
    });
    const auto work = RunOnThreadPool([&] {
        // Fired on a worker, yet handled on the main thread and before the work counts as done.
        bus.Fire(Progress{50});
        return Scheduler::Current().IsMainThread();
    });
    work.WhenDone(*baker, [&] { steps.emplace_back("done"); });
    EXPECT_FALSE(app.Await(work));
    EXPECT_THAT(steps, ElementsAre("50", "done"));
    EXPECT_THROW(app.Await(RunOnThreadPool([] { throw std::range_error("far"); })), std::range_error);
}

} // namespace
