/*
 * Turns the Escape key and the mouse wheel into callbacks, reading the input at each beat and
 * keeping no state between beats.
 */
#include "VelkEngine/InputEvent/DeviceEvents.h"

#include "Base/Describe.h"
#include "Host/Input/Input.h"
#include "VelkEngine/InputEvent/Recognition.h"

namespace Tech::Velk::Orvan::InputEvent {

DESCRIBE_TYPE(EscapeEvent) {}
DESCRIBE_TYPE(ScrollEvent) {}

void EscapeEvent::Beat() {
    if (Host::Input::WasKeyPressed(Host::Key::Escape)) {
        Detail::Notify(OnEscape);
    }
}

void ScrollEvent::Beat() {
    // A beat with no vertical turn reports nothing.
    if (const float delta = Host::Input::WheelDelta().y; delta != 0) {
        Detail::Notify(OnScroll, delta);
    }
}

} // namespace Tech::Velk::Orvan::InputEvent
