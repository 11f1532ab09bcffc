/*
 * Turns a fill amount into the length of a child rectangle along one axis, at once or by a tween.
 * `Init` has to find and measure the bar first; until then `resize` does nothing, though the
 * amount is still stored. Each tween step goes through the one-argument `SetFillAmount`, so the
 * amount and the bar move together.
 */
#include "VelkEngine/OGUI/Coms/ProgressUICom.h"

#include "Base/Describe.h"
#include "Host/Scene/Scenode.h"
#include "VelkLite/Logger/Log.h"

#include <algorithm>

namespace Tech::Velk::Orvan::OGUI::Coms {
namespace {

float clamp01(float value) {
    // Not std::clamp, which would let the NaN of "0 of 0 done" through.
    return value > 0 ? std::min(value, 1.0F) : 0;
}

} // namespace

DESCRIBE_TYPE(AProgressUICom) {
    type.Field(MEMBER(FillAmount)).Field(MEMBER(BarSpaceXY));
}

DESCRIBE_TYPE(ProgressUICom) {}
DESCRIBE_TYPE(ProgressVerticalUICom) {}

void AProgressUICom::SetFillAmount(float value) {
    FillAmount = clamp01(value);
    resize();
}

void AProgressUICom::Init() {
    const auto bar = GetTransform()->Find("Bar");
    if (!bar) {
        Log::Error("Can't find ProgressBar");
        return;
    }
    barRect_ = Host::RectTransform::Of(bar->GetScenode());
    // A length of 200 with a `BarSpaceXY` of 2 leaves 196, so a `FillAmount` of 0.5 makes the bar
    // 98 long.
    fullLength_ = Host::RectTransform::Of(GetScenode())->SizeDelta()[axis_] - 2 * static_cast<float>(BarSpaceXY);
    resize();
}

Host::Tween AProgressUICom::StartFill(float from, float to, float duration, Host::Ease ease,
                                      std::function<void()> complete) {
    Stop();
    // The steps are clamped anyway, but the end must be too: a linear run from 0 to 1.5 would look
    // full after two thirds of the time.
    tweener_ = Host::Tween::To(this, from, clamp01(to), duration, [this](float value) { SetFillAmount(value); });
    if (complete) {
        tweener_.OnComplete(std::move(complete));
    }
    return tweener_.SetEase(ease);
}

void AProgressUICom::resize() {
    if (barRect_) {
        // Starts from the present size so that the other axis keeps its own.
        Host::Vector2 size = barRect_->SizeDelta();
        size[axis_] = FillAmount * fullLength_;
        barRect_->SetSizeDelta(size);
    }
}

Host::Tween ProgressUICom::SetFillAmount(float value, float duration, std::function<void()> complete, Host::Ease ease) {
    return StartFill(FillAmount, value, duration, ease, std::move(complete));
}

Host::Tween ProgressUICom::SetFillAmount(float startValue, float endValue, float duration,
                                         std::function<void()> complete, Host::Ease ease) {
    SetFillAmount(startValue);
    // Reads the amount back after clamping: a `startValue` of -1 starts the tween at 0.
    return StartFill(FillAmount, endValue, duration, ease, std::move(complete));
}

Host::Tween ProgressVerticalUICom::SetFillAmount(float value, float duration, Host::Ease ease,
                                                 std::function<void()> complete, std::function<void(float)> onUpdate) {
    const Host::Tween tween = StartFill(FillAmount, value, duration, ease, std::move(complete));
    if (onUpdate) {
        // Reports `FillAmount` and not the tween's raw value, so the callback sees a clamped
        // amount even if the ease overshoots.
        tween.OnStep([this, onUpdate = std::move(onUpdate)] { onUpdate(FillAmount); });
    }
    return tween;
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
