/*
 * Carries a component from being added to being destroyed. `catchUp` compares the flags with what
 * was last announced and sends the missing notifications, and `SetEnabled` and `end` rely on it.
 * Destruction goes through `end`, which notifies, and then `retire`, which cuts the tie to the
 * scene object. Handlers may call back into these methods, so flags and stages change before a
 * handler runs.
 */
#include "Host/Scene/Component.h"

#include "Base/Describe.h"
#include "Host/Scene/Lifetime.h"
#include "Host/Scene/RoutineRunner.h"
#include "Host/Scene/Scenode.h"
#include "Host/Scene/Schedule.h"

namespace Host {

DESCRIBE_TYPE(Component) {
    type.Property("Enabled", &Component::Enabled, &Component::SetEnabled);
}

Ref<Scenode> Component::GetScenode() const {
    return node_;
}

Ref<Transform> Component::GetTransform() const {
    return node_ ? node_->transform_ : nullptr;
}

const std::string& Component::Name() const {
    return node_ ? node_->Name() : Object::Name();
}

void Component::SetName(std::string name) {
    GetScenode()->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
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
    // Refuses a component that is not yet on an object. A destroyed one passes, and its routine
    // goes on to `RoutineRunner`.
    if (!node_ && !IsDestroyed()) {
        throw Base::StateError("A component starts routines only once it is on a scene object");
    }
    return RoutineRunner::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    RoutineRunner::Stop(this, routine);
}

// The defaults of the four phases each leave just their own list. An override that calls its
// default would therefore stop being called.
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
    // Only the object has to be active: a disabled component gets `OnCreate` too, but no
    // `OnEnable`.
    if (stage_ == Stage::Added && node_ && node_->ActiveInHierarchy()) {
        stage_ = Stage::Creating;
        Base::TryOrReport([&] { OnCreate(); });
        // `OnCreate` may have destroyed the component, and an ended stage must not be set back.
        if (stage_ == Stage::Creating) {
            stage_ = Stage::Created;
        }
    }

    const bool shouldRun = (stage_ == Stage::Created || stage_ == Stage::Started) && IsActiveAndEnabled();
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

void Component::end() {
    // This makes `IsActiveAndEnabled` false, so `catchUp` below sends `OnDisable` ahead of
    // `OnDestroy`.
    isDestroying_ = true;
    if (isRunning_) {
        catchUp();
    }
    // The stage is swapped first, so a second call finds it ended and does nothing. A component
    // that was never created gets no `OnDestroy`.
    if (const Stage last = std::exchange(stage_, Stage::Ended); last != Stage::Added && last != Stage::Ended) {
        Base::TryOrReport([&] { OnDestroy(); });
    }
}

void Component::retire() {
    // The name is read while the object is still there, so that a destroyed component can still
    // tell it.
    name_ = Name();
    node_ = nullptr;
    ++Scenode::sceneVersion();
    Lifetime::Retire(*this);
}

void Component::destroy() {
    if (node_ && node_->transform_ == this) {
        throw Base::ArgumentError(Base::Format("The transform of {0} goes only with its scene object", Name()));
    }
    // Comes before the erase, so that handlers still find the component on its object.
    end();
    // A handler may have destroyed the scene object, which clears `node_`.
    if (node_) {
        std::erase(node_->components_, Base::Shared(this));
    }
    retire();
}

} // namespace Host
