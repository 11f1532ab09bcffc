/*
 * Drives the loading screen's state switch, progress bar, text and background through handles that
 * the constructor looks up once. Each operation tests its own handle first, so a screen that lacks
 * one piece still works with the others.
 */
#include "Zemlox/UI/Init/InitLoadingUI.h"

#include "VelkLite/Sys/SafeCall.h"
#include "Zemlox/Utils/BuiltInView.h"

namespace Velk::Zemlox::UI::Init {

using Utils::ChildComponent;

InitLoadingUI::InitLoadingUI(const Host::Ref<Host::Scenode>& root)
    : switchCom_(root ? root->GetComponent<SwitchStateGroupCom>() : nullptr),
      proCom_(ChildComponent<ProgressUICom>(root, "Pro")),
      proTxt_(ChildComponent<Host::Text>(root, "ProTxt")),
      bg_(ChildComponent<Host::RawImage>(root, "Bg")) {
    // Written directly, because `SetState` with the initial value of `state_` would see no change
    // and leave the switch as the template had it.
    if (switchCom_) {
        switchCom_->State = static_cast<int>(state_);
    }
    SetProgress(0);
    SetMessage("");
}

void InitLoadingUI::SetState(LoadingUIState state) {
    // The exchange stores the state even without a switch, so `State()` still answers the latest
    // request.
    if (std::exchange(state_, state) != state && switchCom_) {
        switchCom_->State = static_cast<int>(state);
    }
}

void InitLoadingUI::SetBackground(Host::Ref<Host::Texture2D> texture) {
    if (bg_) {
        bg_->Texture = std::move(texture);
    }
}

void InitLoadingUI::SetMessage(std::string message) {
    if (proTxt_) {
        proTxt_->Content = std::move(message);
    }
}

void InitLoadingUI::SetProgress(float value, float duration) {
    if (!proCom_) {
        return;
    }
    if (duration > 0) {
        proCom_->SetFillAmount(value, duration);
    } else {
        proCom_->Stop();
        proCom_->SetFillAmount(value);
    }
}

void InitLoadingUI::FixedTimeProgress(float duration, std::function<void()> complete) {
    if (!proCom_) {
        return;
    }
    if (duration > 0) {
        proCom_->SetFillAmount(1, duration, std::move(complete));
    } else {
        // With a duration of 0 or less, the bar is set before `complete` is called.
        SetProgress(1);
        SafeCall::ExectueAction(complete);
    }
}

} // namespace Velk::Zemlox::UI::Init
