#pragma once

#include "engine/di/SignalBus.h"
#include "game/states/IState.h"

namespace Quillaro {

class StateMachineController : public Owner, public IStateMachine {
public:
    explicit StateMachineController(const std::vector<IState*>& states);

    IState* CurrentState() const override { return currentState; }
    void OnTransition(std::type_index stateType) override;

    /// Whether the current state is exactly one of these.
    template <class... States>
    bool IsIn() const {
        return currentState && ((typeid(*currentState) == typeid(States)) || ...);
    }

private:
    std::unordered_map<std::type_index, IState*> typeToState;
    IState* currentState = nullptr;

    DESCRIBE(StateMachineController, (IStateMachine))
};

/// Bound where the game's states are wanted without its flow, as in the authoring scene.
struct HeldGameFlow {
    DESCRIBE(HeldGameFlow, ())
};

/// The game's flow. It starts in `FirstTimeOpenGameState`, unless a `HeldGameFlow` is bound, and follows
/// `ChangeGameStateSignal`.
class GameStateController final : public StateMachineController {
public:
    GameStateController(std::vector<IState*> states, SignalBus& signalBus, std::vector<HeldGameFlow*> held);

    DESCRIBE(GameStateController, (StateMachineController))
};

} // namespace Quillaro
