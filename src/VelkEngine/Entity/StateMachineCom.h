#pragma once

#include "VelkEngine/Entity/IState.h"
#include "VelkEngine/Frames/IOnFrame.h"

namespace Tech::Velk::Orvan::Entity::StateMachine {

/// Holds one state of an entity, and beats it in the frame after a change and every 0.2 s from then on.
///
/// A failure inside a beat is logged, and the state is not beaten again until the next change. Outside a beat it
/// reaches whoever asked for the change.
class StateMachineCom : public IGameCom, public Frames::IOnFrame {
public:
    void OnInit(const std::shared_ptr<GameEntity>& entity) override { entity_ = entity; }

    /// Stops the current state.
    void OnDestroy() override;

    std::shared_ptr<IState> CurrentState() const { return state_; }

    /// Whether the current state is of exactly this type; for null, whether there is none.
    bool IsState(const Base::Type* type) const { return type == (state_ ? &state_->GetType() : nullptr); }

    /// Whether the entity is live, and the current state allows a change to one of `type`.
    bool ChangeStateCheck(const Base::Type* type);

    /// Changes if `ChangeStateCheck` allows it, and tells whether it did.
    bool ChangeState(std::shared_ptr<IState> state);

    /// Changes without asking the current state. Without a live entity, only a change to null is made.
    void FroceChangeState(std::shared_ptr<IState> state);

    float OnFrame(float time) override;

protected:
    /// Called after every change.
    virtual void OnChangeState(const std::shared_ptr<IState>& /*oldState*/,
                               const std::shared_ptr<IState>& /*newState*/) {}

private:
    std::shared_ptr<GameEntity> liveEntity() const;

    std::weak_ptr<GameEntity> entity_;
    std::shared_ptr<IState> state_;
};

} // namespace Tech::Velk::Orvan::Entity::StateMachine
