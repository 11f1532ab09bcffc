/*
 * Computes a rectangle's size and place from its anchors, pivot, offset and size delta whenever
 * they are asked for. Nothing derived is stored, so a stretched rectangle follows its parent at
 * once. Setters that change the shape raise `LayoutChanged` here, on stretched descendants and on
 * the parent, which is what wakes layout controllers. While `screenScale_` yields a value, size,
 * position and scale come from the screen instead of the stored values.
 */
#include "Host/Ui/RectTransform.h"

#include "Base/Describe.h"
#include "Host/Device/Device.h"
#include "Host/Scene/Scenode.h"

#include <cmath>

namespace Host {

DESCRIBE_TYPE(RectTransform) {
    type.Property("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    type.Property("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    type.Property("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Property("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    type.Property("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

Ref<RectTransform> RectTransform::Of(const Ref<Scenode>& node) {
    const auto present = node->GetTransform().As<RectTransform>();
    return present ? present : node->AddComponent<RectTransform>();
}

Vector2 RectTransform::AnchorMin() const {
    return anchorMin_;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    reshape(anchorMin_, anchor);
}

Vector2 RectTransform::AnchorMax() const {
    return anchorMax_;
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    reshape(anchorMax_, anchor);
}

Vector2 RectTransform::Pivot() const {
    return pivot_;
}

void RectTransform::SetPivot(Vector2 pivot) {
    reshape(pivot_, pivot);
}

Vector2 RectTransform::AnchoredPosition() const {
    return anchoredPosition_;
}

// Announces nothing, unlike the setters that change the shape: a move alters no size, and a layout
// group that moves its children does not wake itself.
void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
}

Vector2 RectTransform::SizeDelta() const {
    const auto scale = screenScale();
    // In canvas units: a screen 1080 pixels wide at a scale of 2 is 540 wide.
    return scale ? Screen::Size() / *scale : sizeDelta_;
}

void RectTransform::SetSizeDelta(Vector2 size) {
    reshape(sizeDelta_, size);
}

Rect RectTransform::GetRect() const {
    const Vector2 extent = size();
    // The pivot is the origin: 100 by 40 with a pivot of (0.5, 0) spans x from -50 to 50 and y
    // from 0 to 40.
    return {-pivot_.x * extent.x, -pivot_.y * extent.y, extent.x, extent.y};
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint, const Ref<Camera>& camera) const {
    // Without a camera world space is the screen, and the line of sight runs straight along z.
    const Ray sight = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3(screenPoint, 0), {0, 0, 1}};

    // Solves "origin + x * right + y * up lies on the line of sight" by Cramer's rule. Inverting the matrix instead
    // would fail for a rectangle whose z scale is 0, which is drawn like any other.
    const Matrix toWorld = LocalToWorld();
    const Vector3 right(toWorld[0]);
    const Vector3 up(toWorld[1]);
    const Vector3 toEye = sight.Origin - Vector3(toWorld[3]);
    const auto volume = [&](Vector3 a, Vector3 b) { return glm::dot(glm::cross(a, b), sight.Direction); };

    const float whole = volume(right, up);
    // Zero if the rectangle is seen edge-on or has no area. Infinite, NaN and subnormal values are
    // refused too, as dividing by them gives no usable point.
    if (!std::isnormal(whole)) {
        return std::nullopt;
    }
    const Vector2 local(volume(toEye, up) / whole, volume(right, toEye) / whole);
    // The line also extends backwards from the camera, so a point there is dropped. Without a
    // camera depth does not matter.
    const bool isBehindCamera = camera && glm::dot(right * local.x + up * local.y - toEye, sight.Direction) < 0;
    return isBehindCamera ? std::nullopt : std::optional(local);
}

Vector3 RectTransform::LocalPosition() const {
    if (screenScale()) {
        return {Screen::Size() * pivot_, 0};
    }
    // Only z comes from the base class; x and y follow the anchors.
    return {anchorPoint() + anchoredPosition_, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    Transform::SetLocalPosition(position);
    // Kept as an offset from the anchors, so the object moves with them when the parent is resized
    // later.
    anchoredPosition_ = Vector2(position) - anchorPoint();
}

Vector3 RectTransform::LocalScale() const {
    const auto scale = screenScale();
    return scale ? Vector3(*scale) : Transform::LocalScale();
}

void RectTransform::OnAdded() {
    // An object that was never moved starts on its anchors, wherever its parent's pivot is.
    anchoredPosition_ = Vector2(Transform::LocalPosition());
    announceReshape();
}

void RectTransform::OnParentChanged() {
    announceResize();
}

void RectTransform::OnChildrenChanged() {
    LayoutChanged();
}

std::optional<float> RectTransform::screenScale() const {
    return screenScale_ ? screenScale_() : std::nullopt;
}

Vector2 RectTransform::size() const {
    if (anchorMin_ == anchorMax_ || screenScale()) {
        return SizeDelta();
    }
    const auto parent = Parent().As<RectTransform>();
    // Anchors that are apart add their share of the parent: from 0 to 1 in a parent 400 wide, a
    // size delta of -20 gives 380.
    return parent ? sizeDelta_ + parent->size() * (anchorMax_ - anchorMin_) : sizeDelta_;
}

Vector2 RectTransform::anchorPoint() const {
    const auto parent = Parent().As<RectTransform>();
    if (!parent) {
        return {};
    }
    // Measured from the parent's pivot. With a parent 400 wide and pivoted at its centre, anchors
    // at 0 and 1 and an own pivot of 0.25 give 400 * (0.25 - 0.5) = -100.
    return parent->size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent->pivot_);
}

void RectTransform::reshape(Vector2& property, Vector2 value) {
    // An equal value announces nothing, which lets repeated layout passes come to rest.
    if (std::exchange(property, value) != value) {
        announceReshape();
    }
}

void RectTransform::announceReshape() {
    announceResize();
    // A layout group on the parent places this rectangle by its size, so it has to run again.
    if (const auto parent = Parent().As<RectTransform>()) {
        parent->LayoutChanged();
    }
}

void RectTransform::announceResize() {
    LayoutChanged();
    for (int i = 0; i < ChildCount(); ++i) {
        const auto child = Child(i).As<RectTransform>();
        // A child whose anchors meet keeps its size, so neither it nor anything below it needs to
        // hear of this.
        if (child && child->anchorMin_ != child->anchorMax_) {
            child->announceResize();
        }
    }
}

} // namespace Host
