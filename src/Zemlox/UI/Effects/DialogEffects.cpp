/*
 * Animates dialogs as they open and close, by moving or scaling one of their rectangles. The
 * default opening moves the loaded view, while the side and zoom effects work on the area around
 * it. `onCompleted` must be passed on, because the open and close commands wait for it and finish
 * the dialog's opening or closing in it.
 */
#include "Zemlox/UI/Effects/DialogEffects.h"

#include "VelkEngine/Utils/UIExtension.h"
#include "VelkEngine/Utils/UIUtils.h"
#include "Zemlox/UI/DialogWrapper.h"
#include "Zemlox/UI/ScreenParts.h"

namespace Velk::Zemlox::UI::Effects {
namespace {

using Host::Ease;
using Host::Vector2;
using Host::Vector3;
using ScreenParts::Animate;
using Wrapper = std::shared_ptr<DialogWrapper>;

constexpr auto Move = &Host::RectTransform::SetAnchoredPosition;
constexpr auto Scale = &Host::RectTransform::SetLocalScale;
constexpr Vector3 Tiny(0.1F);

// Turns a null dialog into an exception before any animation starts.
const DialogWrapper& required(const Wrapper& dialog) {
    if (!dialog) {
        throw Base::ArgumentError("An effect needs a dialog");
    }
    return *dialog;
}

Host::Ref<Host::RectTransform> areaOf(const Wrapper& dialog) {
    return UIExtension::RectTransform(required(dialog).AreaGO());
}

float canvasWidth(const Wrapper& dialog) {
    const auto canvas = UIUtils::GetRootCanvas(UIExtension::RectTransform(required(dialog).RootGO()));
    // Without a canvas the width is 0, so a side-in starts where it ends.
    return canvas ? UIUtils::GetCanvasRect(canvas).width : 0;
}

} // namespace

void DefaultOpenEffect::Execute(const Wrapper& dialogWrapper, std::function<void()> onCompleted) {
    // Without a view `onCompleted` is not called. `DialogOpenCmd` does not wait in that case.
    if (const auto& view = required(dialogWrapper).View()) {
        const auto rect = UIExtension::RectTransform(view->Scenode());
        Animate(rect, Move, Vector2(0, -60), Vector2(0), 0.3F, Ease::OutBack, onCompleted);
    }
}

void EmptyEffect::Execute(const Wrapper& /*dialogWrapper*/, std::function<void()> onCompleted) {
    ScreenParts::Complete(onCompleted);
}

void SideInEffect::Execute(const Wrapper& dialogWrapper, std::function<void()> onCompleted) {
    // On a canvas 1000 wide the area travels from x = -1000 to 0.
    const Vector2 from(-canvasWidth(dialogWrapper), 0);
    Animate(areaOf(dialogWrapper), Move, from, Vector2(0), duration_, Ease::OutBack, onCompleted);
}

void SideOutEffect::Execute(const Wrapper& dialogWrapper, std::function<void()> onCompleted) {
    const auto area = areaOf(dialogWrapper);
    // Leaves to the right: on a canvas 1000 wide it ends at x = 600. It starts from the current
    // position, so the area does not jump.
    const Vector2 to(0.6F * canvasWidth(dialogWrapper), 0);
    Animate(area, Move, UIExtension::UIPos(area), to, duration_, Ease::InBack, onCompleted);
}

void ZoomInEffect::Execute(const Wrapper& dialogWrapper, std::function<void()> onCompleted) {
    Animate(areaOf(dialogWrapper), Scale, Tiny, Vector3(1), duration_, Ease::OutBack, onCompleted);
}

void ZoomOutEffect::Execute(const Wrapper& dialogWrapper, std::function<void()> onCompleted) {
    const auto area = areaOf(dialogWrapper);
    // Shrinks from the current scale, for the same reason. The check avoids reading the scale
    // through a null area.
    Animate(area, Scale, area ? area->LocalScale() : Tiny, Tiny, duration_, Ease::InBack, onCompleted);
}

} // namespace Velk::Zemlox::UI::Effects
