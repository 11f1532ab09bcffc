/*
 * Runs changes of a value over game time, all from one list. `start` appends a run, `StepAll`
 * steps the runs and removes those that are over, and a `Tween` handle only watches its run
 * through a weak pointer, so its calls do nothing once the run is gone. A run ends once, by way of
 * `End`, which calls at most one of the two final callbacks.
 */
#include "Host/Tween/Tween.h"

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Host/Scene/Time.h"

namespace Host {
namespace {

// Maps the share of time passed to the share of the way gone. The Out curves work on the time that
// remains, so they slow down towards the end: `OutQuad` is at 0.75 halfway. The Back curves leave
// the range from 0 to 1: halfway, `InBack` is at about -0.09 and `OutBack` at about 1.09.
float eased(Ease ease, float part) {
    constexpr float overshoot = 1.70158F;
    const auto inBack = [](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
    const float rest = 1 - part;
    switch (ease) {
    case Ease::Linear:
        return part;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    case Ease::InBack:
        return inBack(part);
    case Ease::OutBack:
        return 1 - inBack(rest);
    }
    return part;
}

} // namespace

struct Tween::Run {
    using Callback = std::function<void()>;

    void Step() {
        // A tween that never had a target just runs.
        if (Target.GetIdentity() != 0 && !Target) {
            // An identity other than 0 on a handle that tests false means that there was a target
            // and it is gone. This sets `IsOver`, so the next test returns.
            End(WhenKilled);
        }
        if (IsOver || MadeInFrame == Time::FrameCount()) {
            return;
        }

        // With a length of 0 the first step is also the last, so the division below is not
        // reached.
        const bool isLast = Time::HasReached(StartedAt + Seconds);
        const auto error = Base::Try([&] {
            // The last step passes exactly 1, for which `To` gives its end value without rounding.
            // Before that, 0.15 s into a tween of 0.3 s the share is 0.5.
            Apply(isLast ? 1 : eased(Easing, static_cast<float>((Time::Scaled() - StartedAt) / Seconds)));
            // Held, since the callback may replace itself.
            if (const auto stepped = WhenStepped; stepped && !IsOver) {
                (*stepped)();
            }
        });
        // A failure counts as a kill even on the last step, so `WhenCompleted` is then not called.
        if (error) {
            Base::ReportUnhandled(*error);
            End(WhenKilled);
        } else if (isLast) {
            End(WhenCompleted);
        }
    }

    void End(Callback& callback) {
        // The flag is set before the callback runs, so a `Kill` from inside it does nothing.
        if (!std::exchange(IsOver, true) && callback) {
            Base::TryOrReport(std::exchange(callback, nullptr));
        }
    }

    Ref<Object> Target;
    float Seconds = 0;
    std::function<void(float)> Apply;
    Ease Easing = Ease::Linear;
    std::shared_ptr<Callback> WhenStepped;
    Callback WhenCompleted;
    Callback WhenKilled;
    double StartedAt = Time::Scaled();
    std::int64_t MadeInFrame = Time::FrameCount();
    bool IsOver = false;
};

std::vector<std::shared_ptr<Tween::Run>>& Tween::runs() {
    static Base::Immortal<std::vector<std::shared_ptr<Run>>> instance;
    return *instance;
}

Tween Tween::start(const Ref<Object>& target, float seconds, std::function<void(float)> apply) {
    Tween tween;
    // The list owns the run and the handle only watches it, which is why a tween goes on when its
    // handle is dropped.
    tween.run_ = runs().emplace_back(
        std::make_shared<Run>(Run{.Target = target, .Seconds = seconds, .Apply = std::move(apply)}));
    return tween;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto run = run_.lock()) {
        run->Easing = ease;
    }
    return *this;
}

Tween Tween::OnStep(std::function<void()> callback) const {
    if (const auto run = run_.lock()) {
        run->WhenStepped = callback ? std::make_shared<Run::Callback>(std::move(callback)) : nullptr;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto run = run_.lock()) {
        run->WhenCompleted = std::move(callback);
    }
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    if (const auto run = run_.lock()) {
        run->WhenKilled = std::move(callback);
    }
    return *this;
}

void Tween::Kill() const {
    if (const auto run = run_.lock()) {
        run->End(run->WhenKilled);
    }
}

bool Tween::IsActive() const {
    const auto run = run_.lock();
    // A killed run stays in the list until the next `StepAll`, so that it still exists does not
    // mean that it is active.
    return run && !run->IsOver;
}

void Tween::StepAll() {
    // By index, and emptied before the list is closed up: callbacks, and what they hold, may start tweens.
    for (std::size_t i = 0; i < runs().size(); ++i) {
        // A copy of the pointer, because a callback that starts a tween may move the list's
        // storage during the step.
        const auto run = runs()[i];
        run->Step();
        if (run->IsOver) {
            runs()[i] = nullptr;
        }
    }
    std::erase(runs(), nullptr);
}

void Tween::DropAll() {
    // The list is moved out before it is cleared, so whatever the destroyed callbacks release
    // finds an empty list and not a half-cleared one.
    std::exchange(runs(), {}).clear();
}

} // namespace Host
