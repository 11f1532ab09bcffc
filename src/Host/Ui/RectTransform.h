#pragma once

#include "Host/Render/Camera.h"
#include "Host/Scene/Transform.h"

#include <optional>

namespace Host {

/// A transform with a rectangle, placed relative to anchors in its parent's rectangle.
class RectTransform : public Transform {
public:
    /// Anchors and pivot are fractions of a rectangle, from its lower-left corner. All start as (0.5, 0.5).
    Vector2 AnchorMin() const;
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const;
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot);

    /// The pivot's offset from the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// How much larger the rectangle is than the space between its anchors. It starts as (100, 100).
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 size);

    /// In local space, whose origin is the pivot.
    Rect GetRect() const;

    /// The local point that is seen at `screenPoint`: through `camera`, or without one on a canvas that lies over the
    /// screen. Nothing if the line of sight misses the rectangle's plane.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Ref<Camera>& camera = nullptr) const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;
};

} // namespace Host
