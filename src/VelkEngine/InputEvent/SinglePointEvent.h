#pragma once

#include "VelkEngine/InputEvent/PressEvent.h"

namespace Tech::Velk::Orvan::InputEvent {

/// One finger. A second one ends the press without a click, and the next press begins only after all have lifted.
/// A callback's failure is logged, and recognition goes on.
class SinglePointEvent : public PressEvent {
public:
    /// The movement, in pixels, from which a press is no click or long press any more. At first 1/20 inch.
    static float& DragStartSize();
    static inline float LongPressTime = 2;
    /// Not used in recognition.
    static inline float DragStartTime = 0.1F;

    void Beat() override;

private:
    enum class State { Free, Down, Up };

    void release(bool isMultiPoint);

    State state_ = State::Free;
    int fingerId_ = -1;
};

} // namespace Tech::Velk::Orvan::InputEvent
