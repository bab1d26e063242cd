/*
 * Tests the state machine first on its own, with states that write their calls into a shared
 * string, and then inside a container that supplies the states and ticks the machine. The order of
 * entries in the string shows when a state is entered, ticked and left.
 */
#include "template/state_machine/StateMachine.h"

#include <gtest/gtest.h>

#include "foundation/logging/LogService.h"
#include "support/FoundationApp.h"
#include "support/LogCapture.h"

namespace Kandrel::Others {
namespace {

// The letter makes each instance a type of its own, which matters because transitions look up
// states by type. In the trace, "+b7" is an entry with model 7, "b" a tick and "-b" an exit.
template <char letter>
struct Step final : IStateWithModel<int>, ITickable {
    explicit Step(std::string& trace) : trace(trace) {}
    void Enter() override { trace += fmt::format("+{}{} ", letter, Model); }
    void Exit() override { trace += fmt::format("-{} ", letter); }
    void Tick() override { trace += fmt::format("{} ", letter); }

    std::string& trace;
};

TEST(StateMachine, TransitionsExitThenEnterAndAnUnknownStateEntersNothing) {
    const Testing::LogCapture console;
    LogService log;
    std::string trace;
    Step<'a'> a(trace);
    Step<'b'> b(trace);
    StateMachine machine({&a, &b}, log);

    // No state is active yet, so this tick leaves no trace.
    machine.Tick();
    machine.TransitionTo<Step<'a'>>();
    // Moving to the state that is already active still exits and enters it again.
    machine.TransitionTo<Step<'a'>>();
    // The model is set before Enter runs, which is why the trace reads "+b7" and not "+b0".
    machine.TransitionTo<Step<'b'>>(7);
    machine.Tick();
    // No such state was passed to the machine. The current state is exited, but it remains the one
    // that CurrentState returns.
    machine.TransitionTo<Step<'c'>>();

    EXPECT_EQ(trace, "+a0 -a +a0 -a +b7 b -b ");
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(console.Count("Enter Step State!!!"), 2);
    // Two states of the same type could not be told apart in a transition, so the constructor
    // refuses them.
    EXPECT_THROW(StateMachine({&a, &a}, log), std::invalid_argument);
}

struct Idle final : IState {
    void Enter() override {}
    void Exit() override {}

    DESCRIBE(Idle, (IState))
};

struct Counting final : IStateWithModel<int>, ITickable {
    void Enter() override {}
    void Exit() override {}
    void Tick() override { Model += 1; }

    DESCRIBE(Counting, (IStateWithModel<int>, ITickable))
};

TEST(StateMachine, AGameBindsItsStatesAndTheMachineInTheContainer) {
    Testing::FoundationApp app({}, [](Container& container) {
        // Both are bound as IState, which lets the container hand them to the machine together.
        container.Bind<Idle>().As<IState>();
        container.Bind<Counting>().As<IState>();
        container.Bind<StateMachine>().AsInterfacesAndSelf();
    });
    auto& machine = app.Get<IStateMachine>();
    machine.TransitionTo(typeid(Idle));
    EXPECT_TRUE(dynamic_cast<Idle*>(machine.CurrentState()));

    app.Get<StateMachine>().TransitionTo<Counting>(10);
    // Nothing ticks the machine by hand here. Three app steps raise the model from 10 to 13.
    app.Step(3);
    EXPECT_EQ(static_cast<Counting*>(machine.CurrentState())->Model, 13) << "the container ticks the current state";
}

} // namespace
} // namespace Kandrel::Others
