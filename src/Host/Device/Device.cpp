#include "Host/Device/Device.h"

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Host/Device/Machine.h"

#include <atomic>

namespace Host {
namespace {

struct State {
    /// Set once, before other threads run. What changes later is below.
    DeviceOptions Options;
    DeviceInfo Info = Machine::Describe();

    std::atomic<int> Width = Options.Screen.Size.x;
    std::atomic<int> Height = Options.Screen.Size.y;
    std::atomic<float> DisplayDpi = 160;
    std::atomic<std::optional<bool>> IsReachable;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

void Device::Configure(const DeviceOptions& options) {
    Screen::Resize(options.Screen.Size);
    if (!options.DataDir.empty()) {
        // The host runs without it. The game finds out when it first saves, and can then tell the player.
        std::error_code ignored;
        std::filesystem::create_directories(options.DataDir, ignored);
    }
    state().Options = options;
    state().Info.Type = IsHandheld() ? DeviceType::Handheld : DeviceType::Desktop;
}

Profile Device::GetProfile() {
    return state().Options.Profile;
}

bool Device::IsHandheld() {
    return GetProfile() == Profile::Android || GetProfile() == Profile::IOS;
}

const DeviceInfo& Device::Info() {
    return state().Info;
}

Language Device::SystemLanguage() {
    const auto& chosen = state().Options.Language;
    return chosen ? *chosen : Machine::UserLanguage();
}

const std::filesystem::path& Device::AppDir() {
    return state().Options.AppDir;
}

const std::filesystem::path& Device::DataDir() {
    return state().Options.DataDir;
}

std::filesystem::path Device::ShippedDir() {
    return AppDir() / "shipped";
}

bool Device::IsNetworkReachable() {
    const std::optional<bool> told = state().IsReachable;
    return told ? *told : Machine::HasNetwork();
}

void Device::SetNetworkReachable(std::optional<bool> isReachable) {
    state().IsReachable = isReachable;
}

int Screen::Width() {
    return state().Width;
}

int Screen::Height() {
    return state().Height;
}

float Screen::Dpi() {
    return state().Options.Screen.Dpi.value_or(state().DisplayDpi);
}

Rect Screen::SafeArea() {
    const ScreenInfo& screen = state().Options.Screen;
    const int height = std::max(0, Height() - screen.InsetTop - screen.InsetBottom);
    return {0, static_cast<float>(screen.InsetBottom), static_cast<float>(Width()), static_cast<float>(height)};
}

void Screen::Resize(Vector2Int size) {
    if (size.x <= 0 || size.y <= 0) {
        throw Base::ArgumentError(Base::Format("A screen cannot have the size {0}", size));
    }
    state().Width = size.x;
    state().Height = size.y;
}

void Screen::SetDisplayDpi(float dpi) {
    // Projectors and virtual displays make up their physical size.
    if (dpi >= 50 && dpi <= 1000) {
        state().DisplayDpi = dpi;
    }
}

} // namespace Host
