#pragma once

#include "Host/Tween/Tween.h"
#include "Host/Ui/RectTransform.h"

namespace Tech::Velk::Orvan::OGUI::Coms {

/// What the two progress bars share. A bar resizes its child "Bar", up to the length that its own rectangle has when
/// the component is created. At most one fill tween runs: a new one kills the old, whose `complete` then never runs.
class AProgressUICom : public Host::Component {
public:
    /// From 0 to 1. Writing it does not resize the bar; `SetFillAmount` does.
    float FillAmount = 0;
    /// The margin at each end of the bar.
    int BarSpaceXY = 2;

    /// Shows `value`, clamped, at once. A running tween goes on.
    void SetFillAmount(float value);

protected:
    enum Axis { Horizontal, Vertical };

    explicit AProgressUICom(Axis axis) : axis_(axis) {}

    void OnCreate() override { Init(); }

    /// Measures the full length again, for a bar that was resized.
    void Init();

    /// Kills the running tween without completing it.
    void Stop() { tweener_.Kill(); }

    Host::Tween StartFill(float from, float to, float duration, Host::Ease ease, std::function<void()> complete);

private:
    void resize();

    Axis axis_;
    Host::Ref<Host::RectTransform> barRect_;
    float fullLength_ = 0;
    Host::Tween tweener_;
};

/// A horizontal progress bar.
class ProgressUICom : public AProgressUICom {
public:
    ProgressUICom() : AProgressUICom(Horizontal) {}

    using AProgressUICom::SetFillAmount;
    using AProgressUICom::Stop;

    /// Fills from the present amount to `value` over `duration` seconds.
    Host::Tween SetFillAmount(float value, float duration, std::function<void()> complete = nullptr,
                              Host::Ease ease = Host::Ease::Linear);

    /// Jumps to `startValue` and fills from there.
    Host::Tween SetFillAmount(float startValue, float endValue, float duration,
                              std::function<void()> complete = nullptr, Host::Ease ease = Host::Ease::Linear);
};

class ProgressVerticalUICom : public AProgressUICom {
public:
    ProgressVerticalUICom() : AProgressUICom(Vertical) {}

    using AProgressUICom::Init;
    using AProgressUICom::SetFillAmount;

    /// Fills from the present amount to `value` over `duration` seconds. `onUpdate` gets the amount after each step.
    Host::Tween SetFillAmount(float value, float duration, Host::Ease ease = Host::Ease::Linear,
                              std::function<void()> complete = nullptr, std::function<void(float)> onUpdate = nullptr);
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
