/*
 * Follows one finger through three states: `Free` waits for a touch, `Down` tracks it, and `Up`
 * waits until the screen is clear. `Beat` picks the step from the current touches, and `release`
 * ends the press and reports it. The finger's id tells whether the first touch is still the one
 * that began the press.
 */
#include "VelkEngine/InputEvent/SinglePointEvent.h"

#include "Base/Describe.h"
#include "Host/Device/Device.h"
#include "Host/Input/Input.h"
#include "VelkLite/Sys/SafeCall.h"

namespace Tech::Velk::Orvan::InputEvent {

using Sys::SafeCall;

DESCRIBE_TYPE(SinglePointEvent) {}

float& SinglePointEvent::DragStartSize() {
    static float size = Host::Screen::Dpi() / 20;
    return size;
}

void SinglePointEvent::Beat() {
    const auto touches = Host::Input::Touches();
    switch (state_) {
    case State::Free:
        // Two fingers that land in the same frame begin nothing; a press begins once exactly one
        // touch is there.
        if (touches.size() == 1) {
            state_ = State::Down;
            fingerId_ = touches[0].FingerId;
            beginPress(touches[0].Position);
            SafeCall::ExectueAction(OnPointDown, press_.FirstPos);
        }
        break;
    case State::Down:
        if (touches.empty() || touches[0].FingerId != fingerId_) {
            // The tracked finger is no longer the first touch, so `LastPos` stays where the
            // previous beat left it.
            release(touches.size() > 1);
        } else if (touches.size() > 1) {
            // The finger is still down here, so its newest position is taken for the drag's end
            // and the lifting.
            press_.LastPos = touches[0].Position;
            release(true);
        } else {
            holdPress(touches[0].Position, DragStartSize(), LongPressTime);
        }
        break;
    case State::Up:
        // Without this wait, the finger that remains after a two-finger touch would begin a press
        // of its own.
        if (touches.empty()) {
            state_ = State::Free;
        }
        break;
    }
}

void SinglePointEvent::release(bool isMultiPoint) {
    // Set before the callbacks, so the press is already over when they run. A second finger
    // suppresses only the click; the drag's end and the lifting are still reported.
    state_ = State::Up;
    fingerId_ = -1;
    if (!isMultiPoint && press_.StayedWithin(DragStartSize())) {
        SafeCall::ExectueAction(OnClick, press_.FirstPos);
    }
    if (press_.IsDrag) {
        SafeCall::ExectueAction(OnDragEnd, press_.LastPos);
    }
    SafeCall::ExectueAction(OnPointUp, press_.LastPos);
}

} // namespace Tech::Velk::Orvan::InputEvent
