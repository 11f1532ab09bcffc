#pragma once

#include "VelkEngine/Entity/GameEntity.h"

namespace Tech::Velk::Orvan::Entity::StateMachine {

/// A state of a `StateMachineCom`. Throughout, null stands for no state.
class IState : public virtual Base::Object {
public:
    virtual void Start(const std::shared_ptr<GameEntity>& entity, const std::shared_ptr<IState>& oldState) = 0;

    /// Returns the next state, or null to stay. Returning this state restarts it; a `NullState` leaves none.
    virtual std::shared_ptr<IState> Beat() = 0;

    virtual void Stop(const std::shared_ptr<IState>& newState) = 0;

    /// Whether `ChangeState` may replace this state by one of `stateType`.
    virtual bool ChangeCheck(const Base::Type* stateType) = 0;
};

/// Changing to this, or to a class derived from it, leaves the machine without a state.
class NullState : public IState {
public:
    void Start(const std::shared_ptr<GameEntity>& /*entity*/, const std::shared_ptr<IState>& /*oldState*/) override {}
    std::shared_ptr<IState> Beat() override { return nullptr; }
    void Stop(const std::shared_ptr<IState>& /*newState*/) override {}
    bool ChangeCheck(const Base::Type* /*stateType*/) override { return true; }
};

} // namespace Tech::Velk::Orvan::Entity::StateMachine
