#include "Host/Ui/Layout.h"

#include "Base/Immortal.h"
#include "Host/Scene/Scenode.h"

namespace Host {
namespace {

/// A change travels one level of nesting in each pass. Controllers that undo each other's work must not hang the
/// frame, so what is left after this many waits for the next one.
constexpr int MaxPasses = 32;

std::vector<Ref<LayoutController>>& scheduled() {
    static Base::Immortal<std::vector<Ref<LayoutController>>> instance;
    return *instance;
}

} // namespace

void LayoutController::RebuildNow(const Ref<RectTransform>& root) {
    for (const auto& controller : root->GetScenode()->GetComponentsInChildren<LayoutController>()) {
        controller->schedule();
    }
    RebuildChanged();
}

void LayoutController::RebuildChanged() {
    for (int pass = 0; pass < MaxPasses && !scheduled().empty(); ++pass) {
        for (const Ref<LayoutController>& controller : std::exchange(scheduled(), {})) {
            if (!controller) {
                continue;
            }
            controller->isScheduled_ = false;
            if (controller->rect_) {
                Base::TryOrReport([&] { controller->Apply(*controller->rect_); });
            }
        }
    }
}

void LayoutController::OnEnable() {
    rect_ = RectTransform::Of(GetScenode());
    rect_->LayoutChanged.Add({Base::Shared(this), &LayoutController::schedule});
    Invalidate();
}

void LayoutController::OnDisable() {
    if (const auto rect = std::exchange(rect_, nullptr)) {
        rect->LayoutChanged.Remove({Base::Shared(this), &LayoutController::schedule});
    }
}

void LayoutController::Invalidate() {
    if (rect_) {
        rect_->LayoutChanged();
    }
}

void LayoutController::schedule() {
    if (!std::exchange(isScheduled_, true)) {
        scheduled().emplace_back(this);
    }
}

} // namespace Host
