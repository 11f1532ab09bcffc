#pragma once

#include "Base/Event.h"
#include "Host/Ui/PointerEvents.h"
#include "Host/Ui/RectTransform.h"

namespace Host {

/// Moves a content within its parent, the viewport, by drag and wheel, and hides what lies outside. The content glides
/// on after a drag and never leaves a gap at the viewport's edge; one that is too small to scroll rests at the top
/// left. As with any handler, the pointer must hit a graphic on or below the scroll view's object.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    /// "Viewport/Content" unless set.
    Ref<RectTransform> Content;
    bool Horizontal = true;
    bool Vertical = true;
    /// Canvas units for each notch of the wheel.
    float WheelStep = 100;

    /// Raised with the normalised position, late in each frame in which that or the content's place has changed,
    /// whoever changed it.
    Base::Event<Vector2> ValueChanged;

    Ref<RectTransform> Viewport() const;

    /// From (0, 0), which shows the content's lower-left corner, to (1, 1). A setter ends the glide along its axis.
    Vector2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);

    /// Ends the glide.
    void StopMovement() { velocity_ = {}; }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Both are distances to the right and downwards, in the viewport's units.
    struct Extent {
        /// From the content's top-left corner to the viewport's.
        Vector2 Offset;
        /// The greatest offset that leaves no gap.
        Vector2 Range;
    };

    void OnLateUpdate() override;

    Extent extent() const;
    /// Changes the offset along the axes that scroll, as far as the range allows. Returns the change that was made.
    Vector2 scrollBy(Vector2 distance);
    void setOffset(int axis, float fractionOfRange);
    void shiftContent(Vector2 distance);
    void glide(float seconds);

    /// Only the finger that began to drag last moves the content.
    std::optional<int> draggingPointer_;
    Vector2 draggedThisFrame_;
    Vector2 velocity_;
    double lastFrameTime_ = 0;
    Vector2 lastContentPosition_;
    Vector2 lastValue_{0, 1};
};

} // namespace Host
