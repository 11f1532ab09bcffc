#include "Host/Input/Input.h"

#include "Base/Clock.h"
#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Host/Device/Device.h"

#include <algorithm>
#include <array>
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

struct State {
    /// Each applies one event, or answers false if that has to wait for the next frame.
    std::deque<std::function<bool()>> Pending;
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

bool pressFinger(int fingerId, Vector2 position, Base::Duration time) {
    State& s = state();
    if (s.Frame.FingerLifted) {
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

bool moveFinger(int fingerId, Vector2 position) {
    Touch* const touch = findFinger(fingerId);
    if (!touch || touch->Position == position) {
        return true;
    }
    if (contains(state().Frame.FingersPressed, fingerId)) {
        return false;
    }
    touch->Position = position;
    state().Frame.FingersMoved.push_back(fingerId);
    return true;
}

bool liftFinger(int fingerId, Base::Duration time) {
    State& s = state();
    const Touch* const touch = findFinger(fingerId);
    if (!touch) {
        return true;
    }
    if (contains(s.Frame.FingersPressed, fingerId) || contains(s.Frame.FingersMoved, fingerId)) {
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

bool moveMouse(Vector2 position) {
    State& s = state();
    if (position == s.MousePosition) {
        return true;
    }
    if (s.Frame.ButtonChanged || (s.Buttons[0] && mouseActsAsFinger() && !moveFinger(Touch::MouseFinger, position))) {
        return false;
    }
    s.MousePosition = position;
    s.Frame.MouseDragged = std::ranges::any_of(s.Buttons, std::identity());
    return true;
}

bool setButton(int button, bool isDown, Base::Duration time) {
    State& s = state();
    if (s.Buttons[button] == isDown) {
        return true;
    }
    if (s.Frame.ButtonChanged || s.Frame.MouseDragged) {
        return false;
    }
    if (button == 0 && mouseActsAsFinger() &&
        !(isDown ? pressFinger(Touch::MouseFinger, s.MousePosition, time) : liftFinger(Touch::MouseFinger, time))) {
        return false;
    }
    s.Buttons[button] = isDown;
    s.Frame.ButtonChanged = true;
    return true;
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
    state().Pending.emplace_back([=, time = Base::Clock::Now()] { return pressFinger(fingerId, position, time); });
}

void InputFeed::FingerMove(int fingerId, Vector2 position) {
    state().Pending.emplace_back([=] { return moveFinger(fingerId, position); });
}

void InputFeed::FingerUp(int fingerId) {
    state().Pending.emplace_back([=, time = Base::Clock::Now()] { return liftFinger(fingerId, time); });
}

void InputFeed::MouseMove(Vector2 position) {
    state().Pending.emplace_back([=] { return moveMouse(position); });
}

void InputFeed::MouseButton(int button, bool isDown) {
    checkButton(button);
    state().Pending.emplace_back([=, time = Base::Clock::Now()] { return setButton(button, isDown, time); });
}

void InputFeed::Wheel(Vector2 delta) {
    state().Pending.emplace_back([=] {
        state().Frame.Wheel += delta;
        return true;
    });
}

void InputFeed::KeyPress(Key key) {
    state().Pending.emplace_back([=] {
        if (Input::WasKeyPressed(key)) {
            return false;
        }
        state().Frame.Keys.push_back(key);
        return true;
    });
}

void InputFeed::BeginFrame() {
    State& s = state();
    s.Frame = {};
    while (!s.Pending.empty() && s.Pending.front()()) {
        s.Pending.pop_front();
    }
}

} // namespace Host
