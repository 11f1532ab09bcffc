#pragma once

#include "Host/Scene/Math.h"
#include "Host/Scene/Object.h"

#include <functional>

namespace Host {

enum class Ease { Linear, OutQuad, OutCubic, InBack, OutBack };

/// A handle of a running change of some value over scaled game time. The tween runs on whether or not the handle is
/// kept, and takes its first step in the frame after it was made.
///
///     Host::Tween::To(bar, 0.0F, 1.0F, 0.3F, [bar](float value) { bar->SetFillAmount(value); })
///         .SetEase(Host::Ease::OutQuad);
class Tween {
public:
    /// No tween; every operation does nothing.
    Tween() = default;

    /// Calls `apply` each frame with a value on the way from `from` to `to`, and last with `to` itself. When `target`
    /// is destroyed the tween stops quietly. `T` is `float` or a vector.
    template <class T, class Apply>
    static Tween To(const Ref<Object>& target, T from, T to, float seconds, Apply apply) {
        return start(target, seconds, [=](float part) { apply(part == 1 ? to : from + (to - from) * part); });
    }

    /// `Ease::Linear` unless set.
    Tween SetEase(Ease ease) const;
    /// Called after each step.
    Tween OnStep(std::function<void()> callback) const;
    /// Called once after the last step, and not if the tween is stopped before that.
    Tween OnComplete(std::function<void()> callback) const;
    /// Called once if the tween is stopped early: by `Kill`, by a failure or by the end of its target.
    Tween OnKill(std::function<void()> callback) const;

    void Kill() const;
    bool IsActive() const;

    /// Called by the player once a frame.
    static void StepAll();
    /// Called by the player when the game quits. No callback runs.
    static void DropAll();

private:
    struct Run;

    static std::vector<std::shared_ptr<Run>>& runs();
    static Tween start(const Ref<Object>& target, float seconds, std::function<void(float)> apply);

    std::weak_ptr<Run> run_;
};

} // namespace Host
