/*
 * Shows and hides the error panel and offers helpers for names, asset unloading and camera
 * coordinates. The panel is looked up by name on the top layer each time and no reference is kept,
 * so one destroyed elsewhere leaves nothing stale.
 */
#include "Zemlox/Utils/GameUtils.h"

#include "Host/Assets/Asset.h"
#include "Host/Scene/Time.h"
#include "Host/Ui/Graphic.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/I18n/I18nManager.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "VelkLite/Logger/Log.h"
#include "Zemlox/Sys/SysConst.h"
#include "Zemlox/Utils/BuiltInView.h"

namespace Velk::Zemlox::Utils {
namespace {

using Sys::SysConst;

constexpr const char* PanelName = "ErrorUI";

Host::Ref<Host::Scenode> shownPanel() {
    return SysConst::UITopLayer ? OrvanExtension::FindChildByName(SysConst::UITopLayer, PanelName) : nullptr;
}

// A panel or child that is missing is skipped, so the caller need not check what ShowBuiltInView
// returned.
void setText(const Host::Ref<Host::Scenode>& panel, std::string_view child, std::string content) {
    if (const auto text = ChildComponent<Host::Text>(panel, child)) {
        text->Content = std::move(content);
    }
}

} // namespace

void GameUtils::ShowErrorMessageNew(std::string_view msgKey, int code) {
    if (shownPanel()) {
        return;
    }
    const std::string title = I18nManager::GetString(SysConst::INIT_ERROR);
    // A code of 404 appends "(404)" to the text, 0 appends nothing.
    const std::string line = I18nManager::GetString(msgKey) + (code != 0 ? Base::Format("({0})", code) : "");
    // Without a window, this line is all that anyone sees of the panel.
    Log::Warn("{0}: {1}", title, line);

    const auto panel = ShowBuiltInView(PanelName);
    setText(panel, "TitleTxt", title);
    setText(panel, "ErrorTxt", line);
}

void GameUtils::HideErrorMessage() {
    Host::Destroy(shownPanel());
}

// One counter serves all prefixes: "npc" and then "mob" give "npc00" and "mob01". The 0 is a fixed
// character and no padding, so index 10 gives "npc010".
std::string GameUtils::TempID(std::string_view prefix) {
    static constinit std::int64_t index = 0;
    return Base::Format("{0}0{1}", prefix, index++);
}

void GameUtils::ClearResources(std::function<void()> callback) {
    const double start = Host::Time::Real();
    // The callback is moved into the closure, because the operation ends after this function has
    // returned.
    VelkEngine::StartAsyncOperation(Host::UnloadUnusedAssets(), [start, callback = std::move(callback)](const auto&) {
        Log::Info("Clearing resources took {0} seconds", static_cast<float>(Host::Time::Real() - start));
        if (callback) {
            callback();
        }
    });
}

Host::Vector2 GameUtils::ScreenToGamePos(Host::Vector2 pos) {
    return Host::Camera::Main()->ScreenToWorld({pos, 0});
}

Host::Vector2 GameUtils::GameToScreenPos(Host::Vector2 pos) {
    return Host::Camera::Main()->WorldToScreen({pos, 0});
}

} // namespace Velk::Zemlox::Utils
