#pragma once

#include "Host/Input/Input.h"
#include "Host/Ui/Graphic.h"
#include "Host/Ui/PointerEvents.h"

namespace Host {

/// Lets the graphics of the canvas on its scene object catch pointer events.
class GraphicRaycaster : public Component {
public:
    /// The graphics at a screen point, the topmost first.
    std::vector<Ref<Graphic>> Raycast(Vector2 screenPoint) const;
};

/// Turns input into pointer events, before the frame's other updates. A press is a click if it is released over
/// the same click handler and has not become a drag. Handlers may destroy or disable anything.
class EventSystem : public Component {
public:
    /// The active and enabled event system, if there is one.
    static Ref<EventSystem> Current();

    /// The graphics of all raycasters at a screen point, the topmost first.
    std::vector<Ref<Graphic>> RaycastAll(Vector2 screenPoint) const;

    /// Whether the mouse, or a finger that is down, is over a graphic that catches pointer events.
    bool IsPointerOverUi(int pointerId = PointerEvent::Mouse) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A finger that is down, and the objects that its events go to.
    struct Pointer {
        PointerEvent Event;
        Vector2 PressPosition;
        Ref<Scenode> PressTarget;
        Ref<Scenode> ClickTarget;
        Ref<Scenode> DragTarget;
        bool IsDragging = false;
    };

    void OnEarlyUpdate() override;

    void releaseLiftedPointers(std::span<const Touch> touches);
    void press(const Touch& touch);
    void move(Pointer& pointer, Vector2 position);
    void release(const Pointer& pointer) const;
    void scroll(Vector2 delta) const;
    Ref<Scenode> topmostAt(Vector2 screenPoint) const;

    std::vector<Pointer> pointers_;
};

} // namespace Host
