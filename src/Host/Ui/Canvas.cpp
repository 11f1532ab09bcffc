/*
 * Keeps the list of enabled canvases and works out the scale of each. A nested canvas takes its
 * scale from the nearest one above, so the root and its `CanvasScaler` decide for the whole tree.
 * The rect transform gets a function that asks for this scale, and `OnLateUpdate` compares the
 * size with the last one to announce a change.
 */
#include "Host/Ui/Canvas.h"

#include "Base/Describe.h"
#include "Base/Immortal.h"
#include "Host/Device/Device.h"
#include "Host/Scene/Scenode.h"

#include <glm/common.hpp>

#include <cmath>

namespace Host {
namespace {

// Raw pointers in the order of enabling. A canvas has to leave by `OnDisable` before it is
// destroyed.
std::vector<Canvas*>& enabledCanvases() {
    static Base::Immortal<std::vector<Canvas*>> instance;
    return *instance;
}

Ref<Canvas> canvasAbove(const Canvas& canvas) {
    // Starts at the parent, so that a canvas is not found as its own ancestor. A disabled canvas
    // above counts too.
    for (auto above = canvas.GetTransform()->Parent(); above; above = above->Parent()) {
        if (auto found = above->GetScenode()->GetComponent<Canvas>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

DESCRIBE_TYPE(Canvas) {
    type.Field(MEMBER(SortingOrder)).Field(MEMBER(OverrideSorting));
}

DESCRIBE_TYPE(CanvasScaler) {
    type.Field(MEMBER(ReferenceResolution)).Field(MEMBER(MatchWidthOrHeight));
}

DESCRIBE_TYPE(CanvasGroup) {
    type.Field(MEMBER(Alpha));
}

bool Canvas::IsRootCanvas() const {
    return !canvasAbove(*this);
}

float Canvas::ScaleFactor() const {
    // A scaler on a nested canvas is not asked.
    if (const auto above = canvasAbove(*this)) {
        return above->ScaleFactor();
    }
    const auto scaler = GetScenode()->GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1;
}

Rect Canvas::PixelAdjustedRect(const Ref<RectTransform>& rect) const {
    // Rounds a corner to whole pixels on the screen and converts it back. If there is no way back,
    // the exact corner stays.
    const auto adjusted = [&](Vector2 corner) {
        const Vector2 onScreen(rect->ToWorld({corner, 0}));
        return rect->ScreenToLocal(glm::round(onScreen)).value_or(corner);
    };
    const Rect exact = rect->GetRect();
    // Both corners are rounded, not the size: edges at 10.4 and 20.6 on the screen go to 10 and
    // 21, which makes the width 11 and not 10.
    const Vector2 min = adjusted(exact.Position());
    const Vector2 max = adjusted(exact.Position() + exact.Size());
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

std::span<Canvas* const> Canvas::All() {
    // A view of the live list, so enabling or disabling a canvas during a walk over it shifts the
    // entries or moves the storage.
    return enabledCanvases();
}

void Canvas::OnAdded() {
    RectTransform::Of(GetScenode());
}

void Canvas::OnCreate() {
    // Asked for at each use rather than stored, so that a change of the screen or the scaler shows at once.
    RectTransform::Of(GetScenode())->screenScale_ = [self = Ref(this)] {
        // A canvas that is destroyed or nested gives no scale of its own.
        return self && self->IsRootCanvas() ? std::optional(self->ScaleFactor()) : std::nullopt;
    };
}

void Canvas::OnEnable() {
    enabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases(), this);
}

void Canvas::OnLateUpdate() {
    const auto rect = RectTransform::Of(GetScenode());
    if (const Vector2 size = rect->size(); size != lastSize_) {
        // Stored before the announcement, so that the same size is not announced again in the next
        // frame.
        lastSize_ = size;
        rect->announceResize();
    }
}

float CanvasScaler::ScaleFactor() const {
    // A screen of 2000 by 500 against a reference of 1000 by 500 has the ratios 2 and 1. Matching
    // the width (0) gives 2, matching the height (1) gives 1, and 0.5 gives about 1.41.
    const Vector2 ratio = Screen::Size() / ReferenceResolution;
    // The geometric mean: a screen twice as wide and half as high as the reference is at scale 1 halfway.
    const float scale = std::pow(ratio.x, 1 - MatchWidthOrHeight) * std::pow(ratio.y, MatchWidthOrHeight);
    // A side of 0 in the screen or the reference can lead to 0, infinity or NaN here. All of these
    // fall back to 1.
    return std::isnormal(scale) && scale > 0 ? scale : 1;
}

} // namespace Host
