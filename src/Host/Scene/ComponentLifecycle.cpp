/*
 * Decides when a component hears of a change and which frame lists it is on. `SetEnabled` records
 * the flag and leaves the rest to `catchUp`, which works out whether the component should run and
 * acts only on a difference. Joining and leaving `Schedule` come before the handlers, so a handler
 * that changes the flags again starts from a consistent state.
 */
#include "Base/Describe.h"
#include "Host/Scene/Component.h"
#include "Host/Scene/RoutineRunner.h"
#include "Host/Scene/Scenode.h"
#include "Host/Scene/Schedule.h"

// When a component is notified: its flags, its place in the frame and its routines.
namespace Host {

DESCRIBE_TYPE(Component) {
    type.Property("Enabled", &Component::Enabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    // Setting the value it already has does nothing.
    if (std::exchange(isEnabled_, enabled) != enabled) {
        ++Scenode::sceneVersion();
        catchUp();
    }
}

bool Component::IsActiveAndEnabled() const {
    return isEnabled_ && !isDestroying_ && node_ && node_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(std::shared_ptr<IRoutine> routine) {
    if (!routine) {
        throw Base::ArgumentError("There is no routine to start");
    }
    if (!node_ && !IsDestroyed()) {
        throw Base::StateError("A component starts routines only once it is on a scene object");
    }
    return RoutineRunner::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    RoutineRunner::Stop(this, routine);
}

void Component::OnEarlyUpdate() {
    Schedule::Leave(*this, Schedule::Phase::Early);
}

void Component::OnFixedUpdate() {
    Schedule::Leave(*this, Schedule::Phase::Fixed);
}

void Component::OnUpdate() {
    Schedule::Leave(*this, Schedule::Phase::Update);
}

void Component::OnLateUpdate() {
    Schedule::Leave(*this, Schedule::Phase::Late);
}

void Component::catchUp() {
    if (stage_ == Stage::Added && node_ && node_->ActiveInHierarchy()) {
        // While the stage is `Creating`, a nested `catchUp` neither calls `OnCreate` again nor
        // enables the component. The outer call does that afterwards with the flags as they then
        // are.
        stage_ = Stage::Creating;
        Base::TryOrReport([&] { OnCreate(); });
        if (stage_ == Stage::Creating) {
            stage_ = Stage::Created;
        }
    }

    const bool shouldRun = (stage_ == Stage::Created || stage_ == Stage::Started) && IsActiveAndEnabled();
    // Stored before the handlers run. If `OnEnable` calls `SetEnabled(false)`, the nested call
    // finds true against false, leaves the schedule and sends `OnDisable` before `OnEnable` has
    // returned.
    if (std::exchange(isRunning_, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        Schedule::Join(*this);
        Base::TryOrReport([&] { OnEnable(); });
    } else {
        Schedule::Leave(*this);
        Base::TryOrReport([&] { OnDisable(); });
    }
}

} // namespace Host
