#pragma once

#include <typeindex>

#include "game/Prelude.h"

namespace Quillaro {

class IState {
public:
    virtual ~IState() = default;
    /// Both start their work and return at once.
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

/// Every registered class that implements this is a state of the game.
class IGameState : public IState {
    DESCRIBE(IGameState, (IState))
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    /// Null before the first transition.
    virtual IState* CurrentState() const = 0;
    /// Does nothing for the current state, or for a type that is no state.
    virtual void OnTransition(std::type_index stateType) = 0;
};

} // namespace Quillaro
