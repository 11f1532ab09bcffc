#include "VelkEngine/InputEvent/TouchEvents.h"

#include "Base/Describe.h"
#include "Host/Input/Input.h"
#include "VelkEngine/InputEvent/Recognition.h"

#include <algorithm>

namespace Tech::Velk::Orvan::InputEvent {
namespace {

using Detail::Notify;
using Touches = std::span<const Host::Touch>;

/// The ids of the fingers, if there are exactly two.
std::optional<std::pair<int, int>> twoFingers(Touches touches) {
    return touches.size() == 2 ? std::optional(std::pair(touches[0].FingerId, touches[1].FingerId)) : std::nullopt;
}

Host::Vector2 midpoint(Touches touches) {
    return (touches[0].Position + touches[1].Position) * 0.5F;
}

} // namespace

DESCRIBE_TYPE(ScaleEvent) {}
DESCRIBE_TYPE(DoubleClickEvent) {}
DESCRIBE_TYPE(DoublePointEvent) {}
DESCRIBE_TYPE(MultiPointActiveEvent) {}

void ScaleEvent::Beat() {
    const Touches touches = Host::Input::Touches();
    const auto oldFingers = std::exchange(fingers_, twoFingers(touches));
    if (!fingers_) {
        return;
    }
    const float oldLen = std::exchange(len_, glm::distance(touches[0].Position, touches[1].Position));
    if (fingers_ == oldFingers && len_ != oldLen) {
        Notify(OnScale, len_ - oldLen);
    }
}

void DoubleClickEvent::Beat() {
    const Touches touches = Host::Input::Touches();
    const auto isReported = [&](const Host::Touch& touch) {
        return touch.TapCount == 2 && touch.FingerId == activeFinger_;
    };
    if (std::ranges::any_of(touches, isReported)) {
        return;
    }
    activeFinger_.reset();
    if (const auto touch = std::ranges::find(touches, 2, &Host::Touch::TapCount); touch != touches.end()) {
        activeFinger_ = touch->FingerId;
        Notify(OnDoubleClick, touch->RawPosition);
    }
}

void DoublePointEvent::Beat() {
    const Touches touches = Host::Input::Touches();
    switch (state_) {
    case State::Free:
        if (touches.size() == 2) {
            state_ = State::Down;
            fingers_ = twoFingers(touches);
            lastPostion_ = midpoint(touches);
            Notify(OnPointDown, lastPostion_);
        }
        break;
    case State::Down:
        if (twoFingers(touches) != fingers_) {
            state_ = touches.size() < 2 ? State::Free : State::WaitFree;
            Notify(OnPointUp, lastPostion_);
            Notify(OnDragEnd, lastPostion_);
        } else if (Detail::HasMoved(lastPostion_, midpoint(touches))) {
            lastPostion_ = midpoint(touches);
            Notify(OnDrag, lastPostion_);
        }
        break;
    case State::WaitFree:
        if (touches.size() < 2) {
            state_ = State::Free;
        }
        break;
    }
}

void MultiPointActiveEvent::Beat() {
    const int count = static_cast<int>(Host::Input::Touches().size());
    if (count > std::exchange(count_, count)) {
        Notify(OnMultiPointChange, count);
    }
}

} // namespace Tech::Velk::Orvan::InputEvent
