#pragma once

#include "VelkEngine/InputEvent/IInputEvent.h"

// The recognisers of the key and the wheel. Their callbacks are not guarded.
namespace Tech::Velk::Orvan::InputEvent {

class EscapeEvent : public IInputEvent {
public:
    /// Once for each press.
    Base::Delegate<void()> OnEscape;

    void Beat() override;
};

class ScrollEvent : public IInputEvent {
public:
    /// How far the mouse wheel turned, vertically.
    Base::Delegate<void(float)> OnScroll;

    void Beat() override;
};

} // namespace Tech::Velk::Orvan::InputEvent
