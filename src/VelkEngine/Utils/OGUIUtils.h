#pragma once

#include "Host/Render/Camera.h"
#include "Host/Ui/RectTransform.h"
#include "VelkEngine/Core/Namespaces.h"

namespace Tech::Velk::Orvan::Utils {

/// Between screen pixels, counted from the lower-left corner, and canvas units, counted from the canvas's centre.
class OGUIUtils {
public:
    OGUIUtils() = delete;

    using RectRef = Host::Ref<Host::RectTransform>;

    /// The screen's safe area on a canvas of this size.
    static Host::Rect CalculateUISafeArea(Host::Vector2 canvasSize);

    /// Where `camera`, or else the main camera, shows a point of the world. Throws `Base::StateError` if there is
    /// neither.
    static Host::Vector2 WorldPosToUIPos(Host::Vector3 worldPos, const RectRef& canvasRect,
                                         const Host::Ref<Host::Camera>& camera = nullptr);

    static Host::Vector2 ScreenPosToUIPos(Host::Vector2 screenPos, const RectRef& canvasRect);
    static Host::Vector2 UIPosToScreenPos(Host::Vector2 canvasPos, const RectRef& canvasRect);

    /// Whether the mouse, or on a mobile device the first finger, is over the UI. False if no finger is down there.
    static bool IsPointerOverScenode();

    /// From the parent's lower-left corner to that of `rt`. Zero for null, and unless the parent is a rect transform.
    static Host::Vector2 LocalOffsetPos(const RectRef& rt);
};

} // namespace Tech::Velk::Orvan::Utils
