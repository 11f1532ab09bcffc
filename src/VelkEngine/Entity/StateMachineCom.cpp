/*
 * Changes the state of an entity and lets the frame bus beat it. Every change, whether asked for
 * or returned by `Beat`, goes through `FroceChangeState` in one order: `Stop` on the old state,
 * the swap of `state_`, `Start` on the new one, then `OnChangeState`. After a change to null the
 * machine stays on the bus until its next beat finds no state and removes it.
 */
#include "VelkEngine/Entity/StateMachineCom.h"

#include "Base/Describe.h"
#include "VelkEngine/Frames/FrameBus.h"

namespace Tech::Velk::Orvan::Entity::StateMachine {
namespace {

using Frames::FrameBus;

constexpr float BeatInterval = 0.2F;

} // namespace

DESCRIBE_TYPE(StateMachineCom) {}

void StateMachineCom::OnDestroy() {
    // The entity already counts as destroyed when it calls this, and a change to null is the only
    // one still let through. It gives the last state its `Stop`.
    FroceChangeState(nullptr);
    FrameBus::Remove(this);
    entity_.reset();
}

bool StateMachineCom::ChangeStateCheck(const Base::Type* type) {
    if (!liveEntity()) {
        return false;
    }
    const auto current = state_;
    // A plain `NullState` is shown to the current state as null, like no state at all; a class
    // derived from it is shown as its own type.
    return !current || !type || current->ChangeCheck(*type == Base::Type::Of<NullState>() ? nullptr : type);
}

bool StateMachineCom::ChangeState(std::shared_ptr<IState> state) {
    const auto self = Base::Shared(this);
    if (!ChangeStateCheck(state ? &state->GetType() : nullptr)) {
        return false;
    }
    FroceChangeState(std::move(state));
    return true;
}

void StateMachineCom::FroceChangeState(std::shared_ptr<IState> state) {
    // All are held, because a state may destroy the entity or change the machine again.
    const auto self = Base::Shared(this);
    const auto entity = liveEntity();
    if (state && !entity) {
        return;
    }
    if (dynamic_cast<NullState*>(state.get())) {
        state = nullptr;
    }

    if (const auto current = state_) {
        current->Stop(state);
    }
    // `Stop` destroyed the entity. A state started now would never be stopped.
    if (state && !liveEntity()) {
        return;
    }
    const auto oldState = std::exchange(state_, state);
    if (state) {
        state->Start(entity, oldState);
        // Adding again replaces the entry on the bus, so the new state does not wait out the rest
        // of the old 0.2 s.
        FrameBus::Add(self);
    }
    // If `Start` changes the state again, that inner change is reported before this one.
    OnChangeState(oldState, state);
}

float StateMachineCom::OnFrame(float /*time*/) {
    if (!liveEntity()) {
        // A negative delay makes the bus drop the machine.
        return -1;
    }
    if (const auto current = state_; !current) {
        FrameBus::Remove(this);
    } else if (auto next = current->Beat()) {
        FroceChangeState(std::move(next));
    }
    return BeatInterval;
}

std::shared_ptr<GameEntity> StateMachineCom::liveEntity() const {
    const auto entity = entity_.lock();
    return entity && !entity->IsDestroyed() ? entity : nullptr;
}

} // namespace Tech::Velk::Orvan::Entity::StateMachine
