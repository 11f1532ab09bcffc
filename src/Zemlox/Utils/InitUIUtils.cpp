/*
 * Creates the loading screen on demand, switches its state and keeps its background picture. The
 * picture is stored apart from the screen, so one loaded while no screen exists, or before it was
 * hidden, is used for the next.
 */
#include "Zemlox/Utils/InitUIUtils.h"

#include "Base/Immortal.h"
#include "Host/Device/Device.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "VelkEngine/Utils/UIExtension.h"
#include "Zemlox/Sys/SysConst.h"
#include "Zemlox/UI/LoadingManager.h"
#include "Zemlox/Utils/BuiltInView.h"

namespace Velk::Zemlox::Utils {
namespace {

using Sys::SysConst;
using UI::Init::InitLoadingUI;

constexpr Host::Vector2 BackgroundSize{1024, 2048};

struct State {
    std::shared_ptr<InitLoadingUI> LoadingUI;
    Host::Ref<Host::Texture2D> LoadingBg = UI::LoadingManager::DefaultBg();
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

std::shared_ptr<InitLoadingUI> makeScreen() {
    const auto root = ShowBuiltInView(InitUIUtils::UI_NAME);
    if (!root) {
        return nullptr;
    }
    auto screen = Base::New<InitLoadingUI>(root);
    // The scaling waits for the next frame; the closure holds the root, and RefreshBg returns at
    // once if "Bg" is not found by then.
    VelkEngine::NextFrameInvoke([root] { InitUIUtils::RefreshBg(OrvanExtension::Find(root, "Bg")); });
    if (state().LoadingBg) {
        screen->SetBackground(state().LoadingBg);
    }
    return screen;
}

} // namespace

std::shared_ptr<InitLoadingUI> InitUIUtils::ShowLoadingUI(UI::Init::LoadingUIState view) {
    auto& screen = state().LoadingUI;
    if (!screen) {
        screen = makeScreen();
    }
    if (screen) {
        screen->SetState(view);
    }
    return screen;
}

void InitUIUtils::HideLoadingUI() {
    OrvanExtension::RemoveChild(SysConst::UITopLayer, UI_NAME);
    // Without this, the next ShowLoadingUI would reuse a screen whose node has been removed.
    state().LoadingUI.reset();
}

Base::Task<> InitUIUtils::UpdateLoadingBg(std::string url) {
    // Taken first: making the state later would load the default background over the new one.
    State& current = state();
    if (const auto texture = co_await UI::LoadingManager::LoadWebBg(std::move(url))) {
        current.LoadingBg = texture;
        // Tested after the wait, since the screen may have been hidden or made in the meantime.
        if (current.LoadingUI) {
            current.LoadingUI->SetBackground(texture);
        }
    }
}

void InitUIUtils::RefreshBg(const Host::Ref<Host::Scenode>& bgGo, bool /*showeffect*/) {
    if (!bgGo) {
        return;
    }
    const Host::Vector2 factor = UIExtension::UISize(UIExtension::RectTransform(SysConst::CanvasGo)) / BackgroundSize;
    // The picture is half as wide as high, so this picks the larger factor, provided the canvas
    // has the screen's proportions. For 1080 by 1920 it is 1080 / 1024, about 1.05, and the
    // picture becomes 1080 by 2160; for 1080 by 2400 it is 2400 / 2048, about 1.17, giving 1200 by
    // 2400.
    const bool isWiderThanBackground = 2 * Host::Screen::Width() >= Host::Screen::Height();
    bgGo->GetTransform()->SetLocalScale(Host::Vector3(isWiderThanBackground ? factor.x : factor.y));
}

} // namespace Velk::Zemlox::Utils
