#pragma once

#include "Base/Event.h"
#include "Host/Render/Camera.h"
#include "Host/Scene/Transform.h"

#include <functional>
#include <optional>

namespace Host {

/// A transform with a rectangle, placed relative to anchors in its parent's rectangle.
class RectTransform : public Transform {
public:
    /// The rect transform of `node`, which takes the place of a plain transform if need be.
    static Ref<RectTransform> Of(const Ref<Scenode>& node);

    /// Raised when what a layout depends on has changed: the rectangle's size, or the number, order, activity or
    /// size of the children. Listeners only take note; they must not change the hierarchy.
    Base::Event<> LayoutChanged;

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
    Vector3 LocalScale() const override;

private:
    friend class Canvas;

    void OnAdded() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    /// Pixels for each unit, if a root canvas stretches this rectangle over the screen.
    std::optional<float> screenScale() const;
    Vector2 size() const;
    /// Where the pivot lies in the parent's space when the anchored position is zero.
    Vector2 anchorPoint() const;
    void reshape(Vector2& property, Vector2 value);
    /// Tells this rectangle and those that stretch with it; the second also tells the parent.
    void announceResize();
    void announceReshape();

    Vector2 anchorMin_{0.5F, 0.5F};
    Vector2 anchorMax_{0.5F, 0.5F};
    Vector2 pivot_{0.5F, 0.5F};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    /// Set by a canvas on the same object.
    std::function<std::optional<float>()> screenScale_;
};

} // namespace Host
