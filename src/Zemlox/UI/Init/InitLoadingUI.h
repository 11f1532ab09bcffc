#pragma once

#include "Host/Ui/Graphic.h"
#include "VelkEngine/OGUI/Coms/ASwitchStateCom.h"
#include "VelkEngine/OGUI/Coms/ProgressUICom.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::UI::Init {

enum class LoadingUIState { Loading, Progress };

/// Controls the loading screen. An operation on a piece that the screen lacks, or has lost, does nothing.
class InitLoadingUI {
public:
    /// Starts in the plain view, with an empty bar and no message.
    explicit InitLoadingUI(const Host::Ref<Host::Scenode>& root);

    LoadingUIState State() const { return state_; }
    void SetState(LoadingUIState state);

    void SetBackground(Host::Ref<Host::Texture2D> texture);
    void SetMessage(std::string message);

    /// Moves the bar to `value`, from 0 to 1, over `duration` seconds.
    void SetProgress(float value, float duration = 0);

    /// Fills the bar over `duration` seconds and then calls `complete`, which may be null.
    void FixedTimeProgress(float duration, std::function<void()> complete = nullptr);

private:
    Host::Ref<SwitchStateGroupCom> switchCom_;
    Host::Ref<ProgressUICom> proCom_;
    Host::Ref<Host::Text> proTxt_;
    Host::Ref<Host::RawImage> bg_;
    LoadingUIState state_ = LoadingUIState::Loading;
};

} // namespace Velk::Zemlox::UI::Init
