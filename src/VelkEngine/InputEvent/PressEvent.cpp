/*
 * Keeps the record of the current press and reports its drag and long press while it lasts; the
 * derived recognisers decide when it begins and ends.
 */
#include "VelkEngine/InputEvent/PressEvent.h"

#include "Host/Scene/Time.h"
#include "VelkEngine/InputEvent/Recognition.h"
#include "VelkLite/Sys/SafeCall.h"

namespace Tech::Velk::Orvan::InputEvent {

using Sys::SafeCall;

void PressEvent::beginPress(Host::Vector2 pos) {
    // Replaces the whole record, which also clears the drag and long-press flags of the press
    // before.
    press_ = {.Time = Host::Time::Real(), .FirstPos = pos, .LastPos = pos};
}

void PressEvent::holdPress(Host::Vector2 pos, float dragStartSize, float longPressTime) {
    press_.LastPos = pos;
    if (!press_.IsDrag && Detail::HasMoved(press_.FirstPos, pos)) {
        press_.IsDrag = true;
        SafeCall::ExectueAction(OnDragStart, press_.FirstPos);
    }
    if (press_.IsDrag) {
        SafeCall::ExectueAction(OnDrag, pos);
    }

    // Judged once, on the first frame past the time: for a press at 10.0 and 2 s, the first after
    // 12.0. Only the distance at that moment counts, so a point that went away and came back still
    // qualifies, but one that returns later does not.
    if (!press_.IsCheckLongPress && press_.Time < Host::Time::Real() - longPressTime) {
        press_.IsCheckLongPress = true;
        if (press_.StayedWithin(dragStartSize)) {
            SafeCall::ExectueAction(OnLongPress, press_.FirstPos);
        }
    }
}

} // namespace Tech::Velk::Orvan::InputEvent
