#pragma once

#include "Host/Scene/Scenode.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::InputEvents {

/// For an entity's main component. `target` is the object whose collider was hit.
class IOnClickEntity : public virtual Base::Object {
public:
    virtual void OnClick(Host::Ref<Host::Scenode> target, Host::Vector2 screenPos) = 0;
};

class IOnDragEntity : public virtual Base::Object {
public:
    virtual void OnDragStart(Host::Ref<Host::Scenode> target, Host::Vector2 screenPos) = 0;
    virtual void OnDrag(Host::Vector2 screenPos) = 0;
    virtual void OnDragEnd(Host::Vector2 screenPos) = 0;
};

/// Hands clicks and drags that do not begin on the UI to the entity under the pointer: the nearest owner of the
/// collider that the main camera sees there whose main component takes them. Main thread only.
class GameInputManager {
public:
    GameInputManager() = delete;

    /// Gets the clicks that no entity takes; its `target` may be empty.
    [[clang::no_destroy]] static std::shared_ptr<IOnClickEntity> NothingOnClickTarget;
    /// The receiver of the drag in progress.
    [[clang::no_destroy]] static std::shared_ptr<IOnDragEntity> DragTarget;

    /// Starts listening. Only the first call counts.
    static void Init();

    /// While false, nothing is handed on. Turning it off ends a drag in progress.
    static bool Active();
    static void SetActive(bool active);

    /// Ends a drag in progress at its last position.
    static void Reset();
};

} // namespace Velk::Zemlox::InputEvents
