#pragma once

#include "Host/Scene/Object.h"
#include "Host/Scene/Routine.h"

namespace Host {

class Scenode;
class Transform;

/// A part of a scene object; made by `Scenode::AddComponent`. A component that appears in templates, or whose fields
/// should survive `Instantiate`, has a `DESCRIBE_TYPE`.
class Component : public Object {
public:
    Ref<Scenode> GetScenode() const;
    Ref<Transform> GetTransform() const;

    /// A component goes by the name of its scene object.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Steps `routine` at once, and again after each wait that it asks for, while the scene object is active.
    RoutineHandle StartRoutine(std::shared_ptr<IRoutine> routine);
    void StopRoutine(RoutineHandle routine);

protected:
    // Notifications. A failure in one is reported, and the frame goes on.

    /// Once, when the component is first on an active scene object; in a copy, after all fields have been set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnUpdate`.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles of the component and of its scene object still work during the call.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    // Notifications for active and enabled components. Override them as usual; they are private because the default
    // takes the component off that list, so that it costs a frame nothing.

    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    /// After every `OnUpdate`, routine and tween of the frame.
    virtual void OnLateUpdate();
};

} // namespace Host
