/*
 * Sets the crystals to 0 on confirm and leaves them alone on cancel; either way the dialog closes
 * itself. A click on the background takes the cancel path.
 */
#include "SampleGame/ResetDialog.h"

#include "SampleCore/Wallet.h"
#include "Zemlox/UI/Effects/DialogEffects.h"
#include "Zemlox/UI/UIManager.h"

namespace Velk::Zemlox::SampleGame {

DESCRIBE_TYPE(ResetDialog) {
    type.Method(MEMBER(OnClick_Cancel)).Method(MEMBER(OnClick_Confirm));
}

std::shared_ptr<UI::IDialogEffect> ResetDialog::OpenEffect() const {
    return Base::New<UI::Effects::ZoomInEffect>();
}

void ResetDialog::OnClick_Cancel() {
    UI::UIManager::Close(this);
}

void ResetDialog::OnClick_Confirm() {
    SampleCore::Wallet::SetCrystals(0);
    UI::UIManager::Close(this);
}

} // namespace Velk::Zemlox::SampleGame
