#include "Host/Input/Input.h"

#include "Base/Clock.h"
#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Host/Device/Device.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>

namespace Host {
namespace {

constexpr int MouseButtonCount = 2;
constexpr Base::Duration DoubleTapTime = std::chrono::milliseconds(300);
constexpr float DoubleTapInches = 0.2F;

/// What has happened so far in this frame, and must be seen before anything undoes it.
struct News {
    std::vector<int> FingersPressed;
    std::vector<int> FingersMoved;
    bool FingerLifted = false;
    bool ButtonChanged = false;
    bool MouseDragged = false;
    std::vector<Key> Keys;
    Vector2 Wheel;
};

struct Tap {
    Base::Duration LiftedAt{};
    Vector2 Position;
    int Count = 0;
};

/// One event that was fed. It applies itself and answers true, or answers false if it has to wait for the next frame;
/// it never waits when it must be applied.
struct Change {
    std::uint64_t FedInFrame = 0;
    std::function<bool(bool mustApply)> Apply;
};

struct State {
    std::uint64_t FrameNumber = 0;
    /// Fingers, buttons, the mouse and the wheel, which wait for one another.
    std::deque<Change> Pointer;
    /// Key presses wait only for an earlier press of the same key.
    std::deque<Change> Keys;
    News Frame;
    std::vector<Touch> Touches;
    Tap LastTap;
    Vector2 MousePosition;
    std::array<bool, MouseButtonCount> Buttons{};
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

template <class T>
bool contains(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

Touch* findFinger(int fingerId) {
    const auto found = std::ranges::find(state().Touches, fingerId, &Touch::FingerId);
    return found == state().Touches.end() ? nullptr : &*found;
}

bool isNear(Vector2 a, Vector2 b) {
    return glm::distance(a, b) < Screen::Dpi() * DoubleTapInches;
}

bool pressFinger(int fingerId, Vector2 position, Base::Duration time, bool mustApply) {
    State& s = state();
    if (s.Frame.FingerLifted && !mustApply) {
        return false;
    }
    if (!findFinger(fingerId)) {
        const Tap last = std::exchange(s.LastTap, {});
        const bool isRepeat = time - last.LiftedAt <= DoubleTapTime && isNear(position, last.Position);
        s.Touches.push_back({fingerId, position, position, isRepeat ? last.Count + 1 : 1});
        s.Frame.FingersPressed.push_back(fingerId);
    }
    return true;
}

bool moveFinger(int fingerId, Vector2 position, bool mustApply) {
    Touch* const touch = findFinger(fingerId);
    if (!touch || touch->Position == position) {
        return true;
    }
    if (contains(state().Frame.FingersPressed, fingerId) && !mustApply) {
        return false;
    }
    touch->Position = position;
    state().Frame.FingersMoved.push_back(fingerId);
    return true;
}

bool liftFinger(int fingerId, Base::Duration time, bool mustApply) {
    State& s = state();
    const Touch* const touch = findFinger(fingerId);
    if (!touch) {
        return true;
    }
    if ((contains(s.Frame.FingersPressed, fingerId) || contains(s.Frame.FingersMoved, fingerId)) && !mustApply) {
        return false;
    }
    if (isNear(touch->Position, touch->RawPosition)) {
        s.LastTap = {time, touch->Position, touch->TapCount};
    }
    s.Touches.erase(s.Touches.begin() + (touch - s.Touches.data()));
    s.Frame.FingerLifted = true;
    return true;
}

bool mouseActsAsFinger() {
    return !Device::IsHandheld();
}

bool moveMouse(Vector2 position, bool mustApply) {
    State& s = state();
    if (position == s.MousePosition) {
        return true;
    }
    if (s.Frame.ButtonChanged && !mustApply) {
        return false;
    }
    if (s.Buttons[0] && mouseActsAsFinger() && !moveFinger(Touch::MouseFinger, position, mustApply)) {
        return false;
    }
    s.MousePosition = position;
    s.Frame.MouseDragged = std::ranges::any_of(s.Buttons, std::identity());
    return true;
}

bool setButton(int button, bool isDown, Base::Duration time, bool mustApply) {
    State& s = state();
    if (s.Buttons[button] == isDown) {
        return true;
    }
    if ((s.Frame.ButtonChanged || s.Frame.MouseDragged) && !mustApply) {
        return false;
    }
    if (button == 0 && mouseActsAsFinger() &&
        !(isDown ? pressFinger(Touch::MouseFinger, s.MousePosition, time, mustApply)
                 : liftFinger(Touch::MouseFinger, time, mustApply))) {
        return false;
    }
    s.Buttons[button] = isDown;
    s.Frame.ButtonChanged = true;
    return true;
}

bool pressKey(Key key, bool mustApply) {
    if (!Input::WasKeyPressed(key)) {
        state().Frame.Keys.push_back(key);
        return true;
    }
    return mustApply;
}

void feed(std::deque<Change>& queue, std::function<bool(bool mustApply)> apply) {
    queue.push_back({state().FrameNumber, std::move(apply)});
}

/// Applies the changes in the order fed, up to the first that has to wait. One fed in frame N is due in frame N + 1,
/// and applied, whatever it hides, once it is `MaxFramesBehind` frames late. The late ones lead the queue.
void applyDue(std::deque<Change>& queue) {
    const std::uint64_t frame = state().FrameNumber;
    while (!queue.empty()) {
        const bool isLate = frame - queue.front().FedInFrame > static_cast<std::uint64_t>(InputFeed::MaxFramesBehind);
        if (!queue.front().Apply(isLate)) {
            return;
        }
        queue.pop_front();
    }
}

void checkButton(int button) {
    if (button < 0 || button >= MouseButtonCount) {
        throw Base::ArgumentError(Base::Format("There is no mouse button {0}", button));
    }
}

} // namespace

std::span<const Touch> Input::Touches() {
    return state().Touches;
}

Vector2 Input::MousePosition() {
    return state().MousePosition;
}

bool Input::IsMouseButtonHeld(int button) {
    checkButton(button);
    return state().Buttons[button];
}

Vector2 Input::WheelDelta() {
    return state().Frame.Wheel;
}

bool Input::WasKeyPressed(Key key) {
    return contains(state().Frame.Keys, key);
}

void InputFeed::FingerDown(int fingerId, Vector2 position) {
    feed(state().Pointer,
         [=, time = Base::Clock::Now()](bool mustApply) { return pressFinger(fingerId, position, time, mustApply); });
}

void InputFeed::FingerMove(int fingerId, Vector2 position) {
    feed(state().Pointer, [=](bool mustApply) { return moveFinger(fingerId, position, mustApply); });
}

void InputFeed::FingerUp(int fingerId) {
    feed(state().Pointer,
         [=, time = Base::Clock::Now()](bool mustApply) { return liftFinger(fingerId, time, mustApply); });
}

void InputFeed::MouseMove(Vector2 position) {
    feed(state().Pointer, [=](bool mustApply) { return moveMouse(position, mustApply); });
}

void InputFeed::MouseButton(int button, bool isDown) {
    checkButton(button);
    feed(state().Pointer,
         [=, time = Base::Clock::Now()](bool mustApply) { return setButton(button, isDown, time, mustApply); });
}

void InputFeed::Wheel(Vector2 delta) {
    feed(state().Pointer, [=](bool /*mustApply*/) {
        state().Frame.Wheel += delta;
        return true;
    });
}

void InputFeed::KeyPress(Key key) {
    feed(state().Keys, [=](bool mustApply) { return pressKey(key, mustApply); });
}

void InputFeed::BeginFrame() {
    State& s = state();
    ++s.FrameNumber;
    s.Frame = {};
    applyDue(s.Pointer);
    applyDue(s.Keys);
}

} // namespace Host
