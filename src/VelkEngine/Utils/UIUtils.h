#pragma once

#include "Host/Ui/Canvas.h"
#include "Host/Ui/RectTransform.h"
#include "VelkEngine/Core/Namespaces.h"

#include <string>
#include <string_view>

namespace Tech::Velk::Orvan::Utils {

/// Rectangles and points in the local space of a canvas. Unless noted, a null handle throws `Base::StateError`.
class UIUtils {
public:
    UIUtils() = delete;

    using CanvasRef = Host::Ref<Host::Canvas>;
    using RectRef = Host::Ref<Host::RectTransform>;

    /// The outermost canvas at or above `rt`. Null if there is none, and for null.
    static CanvasRef GetRootCanvas(const RectRef& rt);

    /// The canvas's own rectangle.
    static Host::Rect GetCanvasRect(const CanvasRef& canvas);

    /// The rectangle of `t`, moved but not scaled into the canvas's space. With `recursive` it also covers the active
    /// rect transforms below `t`.
    static Host::Rect GetCanvasRect(const CanvasRef& canvas, const RectRef& t, bool recursive);

    /// Widens `rect`, or replaces it if it has no size, to cover `rt` and what is active below it. `pos` is ignored.
    static void AddChildRect(Host::Rect& rect, const CanvasRef& canvas, Host::Vector2 pos, const RectRef& rt);

    // A screen point as a local point of `t`, or of the canvas. Zero if it misses their plane.
    static Host::Vector2 ScreenPosToUIPos(const CanvasRef& canvas, Host::Vector2 pos, const RectRef& t);
    static Host::Vector2 ScreenPosToUIPos(const CanvasRef& canvas, Host::Vector2 pos);
    static Host::Vector2 GetMouseCanvasPos(const CanvasRef& canvas);

    // Add to `pos`, or subtract from it, the world positions of `t` and of each rect transform between it and the
    // canvas, in canvas units. For the place of a rect transform in its canvas, see `UIExtension::CanvasPos`.
    static Host::Vector2 LocalToCanvasPos(const CanvasRef& canvas, Host::Vector2 pos, const RectRef& t);
    static Host::Vector2 CanvasToLocalPos(const CanvasRef& canvas, Host::Vector2 pos, const RectRef& t);

    static float ScreenPixels2Cm(float value);

    /// Whether a graphic that catches pointer events lies at a screen point. False without an event system.
    static bool IsPointerOverUIObject(Host::Vector2 pos);
    /// The same for the graphics of one canvas.
    static bool IsPointerOverUIObject(const CanvasRef& canvas, Host::Vector2 screenPosition);

    /// "RRGGBBAA". Channels are not clamped.
    static std::string ColorToHex(Host::Color color);

    /// Throws `Base::FormatError` unless `hex` begins with eight hexadecimal digits.
    static Host::Color HexToColor(std::string_view hex);
};

} // namespace Tech::Velk::Orvan::Utils
