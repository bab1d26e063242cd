#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/Hooks.h"
#include "foundation/logging/ILogService.h"
#include "template/Prelude.h"

/// A general state machine for games built on the template. Nested, as games tend to have namesakes of their own.
namespace Kandrel::Others {

/// Described, so that a game can bind its states as `IState` and hand the machine all of them.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;

    DESCRIBE(IState, ())
};

/// A state that is handed a model before it is entered.
template <class TModel>
class IStateWithModel : public IState {
public:
    TModel Model{};

    DESCRIBE(IStateWithModel, (IState), Model)
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    /// Null before the first transition.
    virtual IState* CurrentState() const = 0;
    virtual void TransitionTo(std::type_index stateType) = 0;

    DESCRIBE(IStateMachine, ())
};

class StateMachine : public IStateMachine, public ITickable {
public:
    /// Throws for two states of one class.
    StateMachine(std::vector<IState*> states, ILogService& log);

    IState* CurrentState() const override { return currentState; }

    /// For a class without a state, the current one exits and stays on record as current.
    void TransitionTo(std::type_index stateType) override;
    template <std::derived_from<IState> TState>
    void TransitionTo() {
        TransitionTo(typeid(TState));
    }
    /// Logs nothing. For a class without a state, none is current afterwards.
    template <std::derived_from<IState> TState, class TModel>
    void TransitionTo(TModel model) {
        if (currentState)
            currentState->Exit();
        currentState = Find(typeid(TState));
        if (currentState) {
            static_cast<TState*>(currentState)->Model = std::move(model);
            currentState->Enter();
        }
    }

    /// Ticks the current state if that is an `ITickable`.
    void Tick() override;

private:
    IState* Find(std::type_index stateType) const;

    std::unordered_map<std::type_index, IState*> typeToState;
    IState* currentState = nullptr;
    ILogService& log;

    DESCRIBE(StateMachine, (IStateMachine, ITickable))
};

} // namespace Kandrel::Others
