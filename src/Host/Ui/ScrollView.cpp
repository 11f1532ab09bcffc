#include "Host/Ui/ScrollView.h"

#include "Base/Describe.h"
#include "Host/Scene/Time.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Host {
namespace {

/// In this many seconds a glide slows to 1/e of its speed.
constexpr float GlideTime = 0.5F;
/// The speed at release is the finger's average over about this many seconds.
constexpr float SmoothingTime = 0.08F;
/// In units a second.
constexpr float RestSpeed = 5;
/// Smaller corrections are rounding noise, and would keep a resting content trembling.
constexpr float Tolerance = 0.01F;

/// Turns a movement of the content into a change of the offset, and back.
Vector2 mirrored(Vector2 distance) {
    return {-distance.x, distance.y};
}

} // namespace

DESCRIBE_TYPE(ScrollView) {
    type.Field(MEMBER(Content)).Field(MEMBER(Horizontal)).Field(MEMBER(Vertical)).Field(MEMBER(WheelStep));
}

Ref<RectTransform> ScrollView::Viewport() const {
    return Content ? Content->Parent().As<RectTransform>() : nullptr;
}

Vector2 ScrollView::NormalizedPosition() const {
    const auto [offset, range] = extent();
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    setOffset(0, position);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    setOffset(1, 1 - position);
}

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    draggingPointer_ = event.PointerId;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto viewport = Viewport();
    if (draggingPointer_ != event.PointerId || !viewport) {
        return;
    }
    const auto from = viewport->ScreenToLocal(event.Position - event.Delta);
    const auto to = viewport->ScreenToLocal(event.Position);
    if (from && to) {
        draggedThisFrame_ += scrollBy(mirrored(*to - *from));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (draggingPointer_ == event.PointerId) {
        draggingPointer_.reset();
    }
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // Most wheels have one axis, which then serves whichever way the view scrolls.
    const Vector2 notches(event.ScrollDelta.x, -event.ScrollDelta.y);
    StopMovement();
    scrollBy(WheelStep * (Horizontal == Vertical ? notches : Vector2(notches.x + notches.y)));
}

void ScrollView::OnCreate() {
    const auto rect = RectTransform::Of(GetScenode());
    if (!Content) {
        Content = rect->Find("Viewport/Content").As<RectTransform>();
    }
}

void ScrollView::OnEnable() {
    lastFrameTime_ = Time::Unscaled();
}

void ScrollView::OnDisable() {
    draggingPointer_.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    // Real time, because lists go on scrolling while the game stands still.
    const double now = Time::Unscaled();
    const auto seconds = static_cast<float>(now - std::exchange(lastFrameTime_, now));
    const Vector2 dragged = std::exchange(draggedThisFrame_, {});
    if (!Content) {
        return;
    }

    if (!draggingPointer_) {
        glide(seconds);
    } else if (seconds > 0) {
        velocity_ = glm::mix(dragged / seconds, velocity_, std::exp(-seconds / SmoothingTime));
    }

    const Vector2 position = Content->AnchoredPosition();
    const Vector2 value = NormalizedPosition();
    if (position != lastContentPosition_ || value != lastValue_) {
        lastContentPosition_ = position;
        lastValue_ = value;
        ValueChanged(value);
    }
}

ScrollView::Extent ScrollView::extent() const {
    const auto viewport = Viewport();
    if (!viewport) {
        return {};
    }
    const Rect view = viewport->GetRect();
    const Rect content = Content->GetRect();
    const Vector2 scale(Content->LocalScale());
    const Vector2 topLeft = Vector2(Content->LocalPosition()) + Vector2(content.x, content.YMax()) * scale;
    return {mirrored(topLeft - Vector2(view.x, view.YMax())),
            glm::max(content.Size() * scale - view.Size(), Vector2(0))};
}

Vector2 ScrollView::scrollBy(Vector2 distance) {
    const auto [offset, range] = extent();
    const Vector2 change = glm::clamp(distance, -offset, range - offset) * Vector2(Horizontal, Vertical);
    if (!(glm::length(change) > Tolerance)) {
        return {};
    }
    shiftContent(change);
    return change;
}

void ScrollView::setOffset(int axis, float fractionOfRange) {
    const auto [offset, range] = extent();
    Vector2 change;
    change[axis] = fractionOfRange * range[axis] - offset[axis];
    velocity_[axis] = 0;
    shiftContent(change);
}

void ScrollView::shiftContent(Vector2 distance) {
    if (Content) {
        Content->SetAnchoredPosition(Content->AnchoredPosition() + mirrored(distance));
    }
}

void ScrollView::glide(float seconds) {
    // Also at rest: the content may have shrunk, or been put out of range from outside.
    const Vector2 moved = scrollBy(velocity_ * seconds);
    velocity_ *= std::exp(-seconds / GlideTime);
    if (glm::length(velocity_) < RestSpeed || (seconds > 0 && moved == Vector2())) {
        StopMovement();
    }
}

} // namespace Host
