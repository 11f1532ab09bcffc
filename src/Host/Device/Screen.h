#pragma once

#include "Host/Scene/Math.h"

#include <optional>

namespace Host {

struct ScreenInfo {
    Vector2Int Size{540, 960};
    /// Unless set, that of the window's display, or 160 if there is none that tells.
    std::optional<float> Dpi;
    /// The pixels that a notch or rounded corners take from each edge.
    int InsetTop = 0;
    int InsetBottom = 0;
};

/// What the game is drawn on, in pixels. Any thread may read; the main thread changes.
class Screen {
public:
    Screen() = delete;

    /// Called by `Device::Configure`.
    static void Configure(const ScreenInfo& info);

    static int Width();
    static int Height();
    static Vector2 Size() { return {Width(), Height()}; }
    static float Dpi();
    static Rect SafeArea();

    /// Called when the window changes its size.
    static void Resize(Vector2Int size);
    /// Called with what the window's display says. A figure that no real screen has is ignored.
    static void SetDisplayDpi(float dpi);
};

} // namespace Host
