#pragma once

#include "Base/Error.h"
#include "Host/Scene/Scenode.h"

namespace Host {

struct PointerEvent {
    /// The pointer id of the mouse; a finger has its own id.
    static constexpr int Mouse = -1;

    int PointerId = Mouse;
    /// On the screen.
    Vector2 Position;
    /// The movement since the last frame.
    Vector2 Delta;
    Vector2 ScrollDelta;
};

/// Implemented by components. An event goes to the nearest object, from the one that was hit upwards, that has an
/// enabled handler for it, and there to every such handler. A handler's failure is reported.
class IPressHandler : public virtual Base::Object {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IClickHandler : public virtual Base::Object {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler : public virtual Base::Object {
public:
    /// The pointer came down, and may or may not go on to drag.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IScrollHandler : public virtual Base::Object {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Gives an event to every active and enabled handler on `node` itself, if that still exists:
///
///     SendPointerEvent(outerList, &IDragHandler::OnBeginDrag, event);
template <class Handler>
void SendPointerEvent(const Ref<Scenode>& node, void (Handler::*method)(const PointerEvent&),
                      const PointerEvent& event) {
    if (!node) {
        return;
    }
    for (const Ref<Component>& component : node->GetComponents(Base::Type::Of<Handler>())) {
        if (component && component->IsActiveAndEnabled()) {
            Base::TryOrReport([&] { (dynamic_cast<Handler&>(*component).*method)(event); });
        }
    }
}

} // namespace Host
