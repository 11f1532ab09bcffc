/*
 * Turns the polled state of one mouse button into press, drag, long-press, click and double-click
 * callbacks. Each beat compares the button with the beat before: a new press and a held one go to
 * `PressEvent`, and a release is judged here. A click is remembered across presses, so that the
 * next release can be paired with it.
 */
#include "VelkEngine/InputEvent/ButtonEvent.h"

#include "Base/Describe.h"
#include "Base/Error.h"
#include "Host/Device/Device.h"
#include "Host/Input/Input.h"
#include "Host/Scene/Time.h"
#include "VelkEngine/InputEvent/Recognition.h"
#include "VelkLite/Sys/SafeCall.h"

namespace Tech::Velk::Orvan::InputEvent {

using Detail::Notify;

DESCRIBE_TYPE(LeftButtonEvent) {}
DESCRIBE_TYPE(RightButtonEvent) {}

ButtonEvent::ButtonEvent(int button) : button_(button) {
    // Here rather than at each beat, where the failure would come back every frame.
    if (button != 0 && button != 1) {
        throw Base::ArgumentError(Base::Format("There is no mouse button {0}", button));
    }
}

// The screen's density is read at the first call only; after that the value is the caller's to
// change. At 100 dpi it starts at 20 pixels, and `DragStartSize` at 5.
float& ButtonEvent::DoubleClickSize() {
    static float size = Host::Screen::Dpi() / 5;
    return size;
}

float& ButtonEvent::DragStartSize() {
    static float size = Host::Screen::Dpi() / 20;
    return size;
}

void ButtonEvent::Beat() {
    // Stored before any callback runs, so one that throws does not make the next beat see the same
    // press or release again.
    const bool wasDown = std::exchange(isDown_, Host::Input::IsMouseButtonHeld(button_));
    if (isDown_ && wasDown) {
        holdPress(Host::Input::MousePosition(), DragStartSize(), LongPressTime);
    } else if (isDown_) {
        beginPress(Host::Input::MousePosition());
        Notify(OnPointDown, press_.FirstPos);
    } else if (wasDown) {
        release();
    }
}

void ButtonEvent::release() {
    // The remembered time is that of the first press, and 0 means no click to pair with. With 0.3
    // s, a press at 10.0 and a second release at 10.25 make a double click, since 10.0 >= 9.95.
    const bool followsClick = lastClickTime_ > 0 && lastClickTime_ >= Host::Time::Real() - DoubleClickTime;
    if (followsClick && glm::distance(press_.LastPos, lastClickPos_) < DoubleClickSize()) {
        // Forgotten, so that a third quick click counts as a first one again.
        lastClickTime_ = 0;
        Notify(OnDoubleClick, press_.FirstPos);
    } else if (press_.StayedWithin(DragStartSize())) {
        lastClickTime_ = press_.Time;
        lastClickPos_ = press_.FirstPos;
        Notify(OnClick, press_.FirstPos);
    }
    if (press_.IsDrag) {
        Sys::SafeCall::ExectueAction(OnDragEnd, press_.LastPos);
    }
    Notify(OnPointUp, press_.LastPos);
}

} // namespace Tech::Velk::Orvan::InputEvent
