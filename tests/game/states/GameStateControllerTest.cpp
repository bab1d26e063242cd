/*
 * Checks the order in which the state machine leaves and enters states, using two states that
 * write "+" and their letter on entry and "-" and the letter on exit into a shared string.
 */
#include "game/states/GameStateController.h"

#include <gmock/gmock.h>

namespace Quillaro {
namespace {

template <char name>
struct Recorded : IState {
    explicit Recorded(std::string& trace) : trace(trace) {}
    void Enter() override {
        trace += {'+', name};
        if (onEnter)
            onEnter();
    }
    void Exit() override { trace += {'-', name}; }

    std::string& trace;
    std::function<void()> onEnter;
};

struct StateMachineControllerTest : testing::Test {
    std::string trace;
    Recorded<'A'> a{trace};
    Recorded<'B'> b{trace};
    StateMachineController machine{{&a, &b}};
};

TEST_F(StateMachineControllerTest, TheCurrentStateOrAStrangerIsIgnoredWithoutAnExit) {
    EXPECT_EQ(machine.CurrentState(), nullptr);
    for (const std::type_index type : {std::type_index(typeid(a)), {typeid(a)}, {typeid(int)}, {typeid(b)}})
        machine.OnTransition(type);
    EXPECT_EQ(trace, "+A-A+B");
}

TEST_F(StateMachineControllerTest, AStateMayMoveOnAsItIsEntered) {
    // Moves on from inside A's entry. A must already count as the current state by then, or its
    // exit would be missing from the trace.
    a.onEnter = [this] { machine.OnTransition(typeid(b)); };
    machine.OnTransition(typeid(a));
    EXPECT_EQ(trace, "+A-A+B");
    EXPECT_TRUE(machine.IsIn<Recorded<'B'>>());
    EXPECT_FALSE(machine.IsIn<Recorded<'A'>>());
}

} // namespace
} // namespace Quillaro
