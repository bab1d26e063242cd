/*
 * Keeps one state per concrete class and moves between them by exiting the old one before entering
 * the new.
 */
#include "template/state_machine/StateMachine.h"

#include "engine/core/TypeName.h"

namespace Kandrel::Others {

StateMachine::StateMachine(std::vector<IState*> states, ILogService& log) : log(log) {
    for (IState* state : states) {
        if (!typeToState.emplace(typeid(*state), state).second)
            throw std::invalid_argument("Two states are of the class " + ShortNameOf(typeid(*state)));
    }
}

void StateMachine::TransitionTo(std::type_index stateType) {
    if (IState* leaving = currentState) {
        leaving->Exit();
        log.Log("Exit " + ShortNameOf(typeid(*leaving)) + " State!!!");
    }
    if (IState* next = Find(stateType)) {
        // Set before Enter, so that a transition started inside Enter exits this state and not the
        // previous one.
        currentState = next;
        next->Enter();
        log.Log("Enter " + ShortNameOf(stateType) + " State!!!");
    }
}

void StateMachine::Tick() {
    // The cast also yields null before the first transition, so nothing is ticked then.
    if (auto* tickable = dynamic_cast<ITickable*>(currentState))
        tickable->Tick();
}

IState* StateMachine::Find(std::type_index stateType) const {
    const auto found = typeToState.find(stateType);
    return found == typeToState.end() ? nullptr : found->second;
}

} // namespace Kandrel::Others
