#pragma once

#include "Zemlox/UI/IDialog.h"

namespace Velk::Zemlox::SampleGame {

/// Asks before the player's crystals are given up.
class ResetDialog : public UI::IDialog {
public:
    /// The dialog underneath stays in view.
    UI::DialogProp Props() const override { return UI::DialogProp::SubDialog; }
    std::shared_ptr<UI::IDialogEffect> OpenEffect() const override;

    void OnClickBg() override { OnClick_Cancel(); }
    void OnClick_Cancel();
    void OnClick_Confirm();
};

} // namespace Velk::Zemlox::SampleGame
