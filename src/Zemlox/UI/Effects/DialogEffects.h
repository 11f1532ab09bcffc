#pragma once

#include "Zemlox/UI/IDialogEffect.h"

// The built-in effects. They complete early if their objects are destroyed. They run on game time and all dialogs wait
// for them, so a dialog that opens while the time scale is 0, such as a pause menu, takes `EmptyEffect`.
//
//     std::shared_ptr<IDialogEffect> OpenEffect() const override { return Base::New<Effects::ZoomInEffect>(); }
namespace Velk::Zemlox::UI::Effects {

/// Lifts the view into place. Without a view it does nothing, and never completes.
class DefaultOpenEffect : public IDialogEffect {
public:
    void Execute(const std::shared_ptr<DialogWrapper>& dialogWrapper, std::function<void()> onCompleted) override;
};

/// Completes at once.
class EmptyEffect : public IDialogEffect {
public:
    void Execute(const std::shared_ptr<DialogWrapper>& dialogWrapper, std::function<void()> onCompleted) override;
};

class DefaultCloseEffect : public EmptyEffect {};

/// An effect that moves the dialog's area for `duration` seconds.
class ATimedEffect : public IDialogEffect {
public:
    explicit ATimedEffect(float duration = 0.3F) : duration_(duration) {}

protected:
    const float duration_;
};

/// Slides in from the left, to the centre of the canvas, which need not be that of the safe area.
class SideInEffect : public ATimedEffect {
public:
    using ATimedEffect::ATimedEffect;
    void Execute(const std::shared_ptr<DialogWrapper>& dialogWrapper, std::function<void()> onCompleted) override;
};

/// Slides out to the right.
class SideOutEffect : public ATimedEffect {
public:
    using ATimedEffect::ATimedEffect;
    void Execute(const std::shared_ptr<DialogWrapper>& dialogWrapper, std::function<void()> onCompleted) override;
};

/// Grows from a tenth of its size.
class ZoomInEffect : public ATimedEffect {
public:
    using ATimedEffect::ATimedEffect;
    void Execute(const std::shared_ptr<DialogWrapper>& dialogWrapper, std::function<void()> onCompleted) override;
};

/// Shrinks to a tenth of its size.
class ZoomOutEffect : public ATimedEffect {
public:
    using ATimedEffect::ATimedEffect;
    void Execute(const std::shared_ptr<DialogWrapper>& dialogWrapper, std::function<void()> onCompleted) override;
};

} // namespace Velk::Zemlox::UI::Effects
