#pragma once

#include "Base/Task.h"
#include "Host/Scene/Scenode.h"
#include "Zemlox/UI/Init/InitLoadingUI.h"

namespace Velk::Zemlox::Utils {

/// The loading screen. It is shown from the first frame until the scripts hide it. Main thread only.
class InitUIUtils {
public:
    InitUIUtils() = delete;

    static constexpr const char* UI_NAME = "LoadingUI";

    /// Makes the screen if need be, and switches it to `view`. Null if its template is missing.
    static std::shared_ptr<UI::Init::InitLoadingUI> ShowLoadingUI(UI::Init::LoadingUIState view);
    static void HideLoadingUI();

    /// Changes the background to the picture at `url`, if it can be had.
    static Base::Task<> UpdateLoadingBg(std::string url);

    /// Scales a background, which is drawn for 1024 by 2048, so that it covers the canvas.
    static void RefreshBg(const Host::Ref<Host::Scenode>& bgGo, bool showeffect = false);
};

} // namespace Velk::Zemlox::Utils
