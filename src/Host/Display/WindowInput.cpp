#include "Host/Display/WindowInput.h"

#include "Host/Device/Device.h"
#include "Host/Input/Input.h"

#include <algorithm>

namespace Host {
namespace {

/// From fractions of the window, counted from its upper-left corner.
Vector2 toScreen(Vector2 part) {
    return Vector2(part.x, 1 - part.y) * Screen::Size();
}

} // namespace

void WindowInput::Feed(const SDL_Event& event, Vector2 windowSize) {
    const auto moveMouse = [&](int x, int y) { InputFeed::MouseMove(toScreen((Vector2(x, y) + 0.5F) / windowSize)); };

    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        feedFinger(event.tfinger);
        break;
    case SDL_MOUSEMOTION:
        moveMouse(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
            moveMouse(event.button.x, event.button.y);
            InputFeed::MouseButton(event.button.button == SDL_BUTTON_LEFT ? 0 : 1, event.button.state == SDL_PRESSED);
        }
        break;
    case SDL_MOUSEWHEEL:
        InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
        // A phone's back button counts as Escape.
        if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            InputFeed::KeyPress(Key::Escape);
        }
        break;
    default:
        break;
    }
}

void WindowInput::feedFinger(const SDL_TouchFingerEvent& event) {
    const std::pair key(event.touchId, event.fingerId);
    const Vector2 position = toScreen({event.x, event.y});

    if (const auto known = fingers_.find(key); known != fingers_.end()) {
        InputFeed::FingerMove(known->second, position);
        if (event.type == SDL_FINGERUP) {
            InputFeed::FingerUp(known->second);
            fingers_.erase(known);
        }
    } else if (event.type == SDL_FINGERDOWN) {
        int id = Touch::MouseFinger + 1;
        while (std::ranges::any_of(fingers_, [&](const auto& finger) { return finger.second == id; })) {
            ++id;
        }
        fingers_.emplace(key, id);
        InputFeed::FingerDown(id, position);
    }
}

} // namespace Host
