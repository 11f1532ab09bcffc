#pragma once

#include "Host/Ui/RectTransform.h"

#include <span>

namespace Host {

/// The root of a UI. A root canvas lies over the screen and places its own rect transform so that world space is
/// screen space. What is below it is drawn in hierarchy order.
class Canvas : public Component {
public:
    /// Canvases are drawn in rising order. A nested one has its own order only with `OverrideSorting`.
    int SortingOrder = 0;
    bool OverrideSorting = false;

    /// Whether no canvas lies above this one.
    bool IsRootCanvas() const;

    /// The camera through which screen points reach the canvas: none, for one that lies over the screen.
    Ref<Camera> WorldCamera() const { return nullptr; }

    /// Pixels for each canvas unit.
    float ScaleFactor() const;

    /// The local rectangle of `rect`, with its corners on whole pixels.
    Rect PixelAdjustedRect(const Ref<RectTransform>& rect) const;

    /// The active and enabled canvases, in no particular order.
    static std::span<Canvas* const> All();

protected:
    void OnAdded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    Vector2 lastSize_;
};

/// Scales its canvas with the screen. A change shows at once.
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution{1080, 1920};
    /// At 0 the canvas is as wide as the reference, at 1 as high.
    float MatchWidthOrHeight = 0;

    /// Pixels for each canvas unit on the present screen.
    float ScaleFactor() const;
};

/// Fades everything on its scene object and below.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
};

} // namespace Host
