#pragma once

#include "VelkEngine/InputEvent/PressEvent.h"

namespace Tech::Velk::Orvan::InputEvent {

/// A mouse button. Failures of `OnDragStart`, `OnDrag`, `OnDragEnd` and `OnLongPress` are logged; those of the other
/// callbacks reach the beat.
class ButtonEvent : public PressEvent {
public:
    /// 0 is the left button and 1 the right. Throws `Base::ArgumentError` for any other.
    explicit ButtonEvent(int button);

    /// From the press of the first click to the release of the second.
    static inline float DoubleClickTime = 0.3F;
    /// How close the two clicks must be, in pixels. At first 1/5 inch.
    static float& DoubleClickSize();
    /// The movement, in pixels, from which a press is no click or long press any more. At first 1/20 inch.
    static float& DragStartSize();
    static inline float LongPressTime = 2;
    /// Not used in recognition.
    static inline float DragStartTime = 0.1F;

    /// In place of the second `OnClick`.
    PointCallback OnDoubleClick;

    void Beat() override;

private:
    void release();

    int button_;
    bool isDown_ = false;
    double lastClickTime_ = 0;
    Host::Vector2 lastClickPos_;
};

class LeftButtonEvent : public ButtonEvent {
public:
    LeftButtonEvent() : ButtonEvent(0) {}
};

class RightButtonEvent : public ButtonEvent {
public:
    RightButtonEvent() : ButtonEvent(1) {}
};

} // namespace Tech::Velk::Orvan::InputEvent
