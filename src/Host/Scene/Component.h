#pragma once

#include "Host/Scene/Object.h"
#include "Host/Scene/Routine.h"

#include <array>

namespace Host {

class Scenode;
class Transform;

/// A part of a scene object; made by `Scenode::AddComponent`. A component that appears in templates, or whose fields
/// should survive `Instantiate`, has a `DESCRIBE_TYPE`.
class Component : public Object {
public:
    /// Both are empty in the constructor and once the component is destroyed.
    Ref<Scenode> GetScenode() const;
    Ref<Transform> GetTransform() const;

    /// A component goes by the name of its scene object.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool Enabled() const { return isEnabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Steps `routine` at once, and again after each wait that it asks for, while the scene object is active. It
    /// rests while the object is inactive, and ends with the component. Throws `Base::StateError` in the constructor.
    RoutineHandle StartRoutine(std::shared_ptr<IRoutine> routine);
    void StopRoutine(RoutineHandle routine);

protected:
    // Notifications. A failure in one is reported, and the frame goes on.

    /// The place to add the components that this one needs: called as soon as it is added, also to an inactive object
    /// or a template, and before its fields are read. Not called in a copy, which has those components already.
    virtual void OnAdded() {}
    /// Once, when the component is first on an active scene object; in a copy, after all fields have been set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnUpdate`.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles of the component and of its scene object still work during the call.
    void OnDestroy() override {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    // Notifications for active and enabled components. Override them as usual; they are private because the default
    // takes the component off that list, so that it costs a frame nothing.

    /// Before all other updates of the frame; for what turns input into events.
    virtual void OnEarlyUpdate();
    /// Every `Time::FixedStep` of game time.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    /// After every `OnUpdate`, routine and tween of the frame.
    virtual void OnLateUpdate();

    friend class Assembler;
    friend class Schedule;
    friend class Transform;
    friend class Scenode;

    using Factory = std::shared_ptr<Component> (*)();
    enum class Stage { Added, Creating, Created, Started, Ended };

    /// Gives the notifications that the present flags call for. Any of them may change the flags again.
    void catchUp();
    void end();
    void retire();
    void destroy() override;

    Scenode* node_ = nullptr;
    /// Kept, since lookups ask for it all the time and `GetType` takes a lock.
    const Base::Type* type_ = nullptr;
    /// Makes another of this class. Null if it was made from its description.
    Factory factory_ = nullptr;
    Stage stage_ = Stage::Added;
    bool isEnabled_ = true;
    /// Whether the last word was `OnEnable`.
    bool isRunning_ = false;
    /// The component's place on the list of each phase, counted from 1; 0 if it is not on it.
    std::array<std::uint32_t, 4> slots_{};
};

} // namespace Host
