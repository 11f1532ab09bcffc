#pragma once

#include "Base/Event.h"
#include "Host/Ui/Graphic.h"
#include "Host/Ui/PointerEvents.h"

namespace Host {

/// Lets the graphics of the canvas on its scene object catch pointer events.
class GraphicRaycaster : public Component {
public:
    /// The graphics at a screen point, the topmost first.
    std::vector<Ref<Graphic>> Raycast(Vector2 screenPoint) const;
};

/// Turns input into pointer events, before the frame's other updates.
class EventSystem : public Component {
public:
    /// The active and enabled event system, if there is one.
    static Ref<EventSystem> Current();

    /// The graphics of all raycasters at a screen point, the topmost first.
    std::vector<Ref<Graphic>> RaycastAll(Vector2 screenPoint) const;

    /// Whether the mouse, or a finger that is down, is over a graphic that catches pointer events.
    bool IsPointerOverUi(int pointerId = PointerEvent::Mouse) const;
};

class Button : public Component, public IClickHandler {
public:
    Base::Event<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Host
