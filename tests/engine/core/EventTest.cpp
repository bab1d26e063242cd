/*
 * Checks that Event and Reactive survive handlers that change or destroy them while a firing is
 * under way. Each test collects calls in a string or list and compares the whole of it, so that
 * order and repeats count too.
 */
#include <gmock/gmock.h>

#include "engine/core/Reactive.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

TEST(Event, HandlersMaySubscribeCancelAndFire) {
    Event<int> event;
    Scope owner;
    std::string calls;
    Subscription third;
    event.Subscribe(owner, [&](int depth) {
        calls += 'a';
        if (depth == 0) {
            third.Cancel();
            event.Subscribe(owner, [&] { calls += 'd'; });
            event.Fire(1);
        }
    });
    event.Subscribe(owner, [&] { calls += 'b'; });
    third = event.Subscribe(owner, [&] { calls += 'c'; });
    event.Fire(0);
    // The outer firing gives a, the inner one a, b and d, then the outer one ends with b. It skips
    // d, which was subscribed after it began.
    EXPECT_EQ(calls, "aabdb");
}

TEST(Event, AHandlerMayDestroyTheEventAndOtherSubscribers) {
    auto event = std::make_unique<Event<>>();
    Scope survivor;
    auto victim = std::make_unique<Scope>();
    std::string calls;
    event->Subscribe(survivor, [&] {
        event.reset();
        victim.reset();
    });
    event->Subscribe(*victim, [&] { calls += "victim"; });
    event->Subscribe(survivor, [&] { calls += "survivor"; });
    event->Fire();
    EXPECT_EQ(calls, "survivor");
}

TEST(Reactive, ReportsThePresentValueThenChangesAndKeepsSubscribersWhenAssigned) {
    Reactive<int> volume = 1;
    Scope owner;
    std::vector<int> heard;
    volume.Subscribe(owner, [&](int value) { heard.push_back(value); });
    volume.Set(1);
    // Assigning reports 2 to the handler already subscribed.
    volume = Reactive<int>(2);
    owner.Reset();
    volume.Set(3);
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

} // namespace
