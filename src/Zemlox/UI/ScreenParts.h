#pragma once

#include "Host/Tween/Tween.h"
#include "Host/Ui/Canvas.h"
#include "VelkEngine/Assets/ScenodeRef.h"
#include "VelkLite/Sys/SafeCall.h"
#include "Zemlox/UI/IScreen.h"

// What dialogs, scene labels and tips are built with. Not meant for scripts.
namespace Velk::Zemlox::UI::ScreenParts {

using Node = Host::Ref<Host::Scenode>;

/// The node that receives a manager's screens, and the canvas above it.
struct Layer {
    /// Logs, and answers false, if there is no `root` or no canvas above it.
    bool Init(const Node& root, std::string_view managerName);

    Node Root;
    Host::Ref<Host::Canvas> Canvas;
    Host::Ref<Host::RectTransform> CanvasRect;
};

/// A new last child of `parent`, with a rect transform.
Node NewChild(const Node& parent, std::string name);

/// Places the view of `screen`. A failure is logged, calling the screen a `kind`, and gives null.
std::shared_ptr<ScenodeRef> LoadView(const IScreen& screen, const Node& parent, std::string_view kind);

/// Empty if the view did not load or has been destroyed.
Node NodeOf(const std::shared_ptr<ScenodeRef>& view);

/// Fades `node` and all below it, if it still exists.
void SetAlpha(const Node& node, float alpha);

/// Disposes and forgets a token or a view, if there is one.
template <class Token>
void Release(std::shared_ptr<Token>& token) {
    if (const auto held = std::exchange(token, nullptr)) {
        held->Dispose();
    }
}

/// Runs a screen's hook under guard.
template <class Call>
void CallHook(const IScreen& screen, std::string_view hookName, Call call) {
    SafeCall::ExectueAction(call, Base::Format("{0}.{1}()", screen.GetType().Name(), hookName));
}

inline void Complete(const std::function<void()>& onCompleted) {
    if (onCompleted) {
        onCompleted();
    }
}

/// Sets `from` at once and tweens to `to`. A command waits for `onCompleted`, so it is called in any case: also if
/// `target` is gone already, or goes on the way.
template <class Target, class T, class Apply>
void Animate(const Host::Ref<Target>& target, Apply apply, T from, T to, float seconds, Host::Ease ease,
             const std::function<void()>& onCompleted) {
    if (!target) {
        Complete(onCompleted);
        return;
    }
    const auto step = [target, apply](T value) { std::invoke(apply, *target, value); };
    step(from);
    Host::Tween::To(target, from, to, seconds, step).SetEase(ease).OnComplete(onCompleted).OnKill(onCompleted);
}

} // namespace Velk::Zemlox::UI::ScreenParts
