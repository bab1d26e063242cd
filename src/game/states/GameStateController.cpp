/*
 * Looks states up by their exact class and keeps one of them current, leaving the old one before
 * entering the new one, as `ChangeGameStateSignal` asks.
 */
#include "game/states/GameStateController.h"

#include "game/states/OpeningStates.h"

namespace Quillaro {

StateMachineController::StateMachineController(const std::vector<IState*>& states) {
    for (IState* state : states)
        typeToState.emplace(typeid(*state), state);
}

void StateMachineController::OnTransition(std::type_index stateType) {
    const auto next = typeToState.find(stateType);
    if (next == typeToState.end() || next->second == currentState)
        return;
    if (currentState)
        currentState->Exit();
    // Set before `Enter`, so that a change asked for during `Enter` finds this state as the one to
    // leave.
    currentState = next->second;
    currentState->Enter();
}

GameStateController::GameStateController(std::vector<IState*> states, SignalBus& signalBus,
                                         std::vector<HeldGameFlow*> held)
    : StateMachineController(states) {
    signalBus.Subscribe<ChangeGameStateSignal>(
        *this, [this](const ChangeGameStateSignal& signal) { OnTransition(signal.Type); });
    // Started after subscribing, so that a change the first state asks for is heard.
    if (held.empty())
        OnTransition(typeid(FirstTimeOpenGameState));
}

} // namespace Quillaro
