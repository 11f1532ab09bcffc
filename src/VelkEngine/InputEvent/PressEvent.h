#pragma once

#include "VelkEngine/InputEvent/IInputEvent.h"

namespace Tech::Velk::Orvan::InputEvent {

/// What a finger and a mouse button have in common: a press that may become a drag, a long press and a click.
///
/// These do not exclude each other. Any movement starts a drag, yet a press that ends near where it began clicks as
/// well, however long it was held. A release reports the click, the drag's end and the point's lifting in that order.
class PressEvent : public IInputEvent {
public:
    // With the position at which the press began.
    PointCallback OnPointDown;
    PointCallback OnDragStart;
    PointCallback OnLongPress;
    PointCallback OnClick;

    // With the latest position.
    PointCallback OnDrag; ///< Every frame of a drag, also without movement.
    PointCallback OnDragEnd;
    PointCallback OnPointUp;

protected:
    struct Press {
        double Time = 0;
        Host::Vector2 FirstPos;
        Host::Vector2 LastPos;
        bool IsDrag = false;
        bool IsCheckLongPress = false;

        bool StayedWithin(float distance) const { return glm::distance(FirstPos, LastPos) < distance; }
    };

    void beginPress(Host::Vector2 pos);

    /// One frame of a press that goes on. Failures of the drag and long-press callbacks are logged.
    void holdPress(Host::Vector2 pos, float dragStartSize, float longPressTime);

    Press press_;
};

} // namespace Tech::Velk::Orvan::InputEvent
