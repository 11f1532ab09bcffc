#pragma once

#include "Host/Scene/Math.h"

#include <SDL.h>

#include <map>

namespace Host {

/// Turns SDL's input events into calls of `InputFeed`.
class WindowInput {
public:
    /// Ignores other events. `windowSize` is in the units of SDL's mouse positions, which need not be pixels.
    void Feed(const SDL_Event& event, Vector2 windowSize);

private:
    void feedFinger(const SDL_TouchFingerEvent& event);

    /// The small ids under which the game knows the fingers that are down.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

} // namespace Host
