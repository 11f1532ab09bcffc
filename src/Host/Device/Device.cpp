#include "Host/Device/Device.h"

#include "Base/Immortal.h"
#include "Host/Device/Machine.h"

#include <atomic>

namespace Host {
namespace {

struct State {
    /// Set once, before other threads run. What changes later is below.
    DeviceOptions Options;
    DeviceInfo Info = Machine::Describe();

    std::atomic<std::optional<bool>> IsReachable;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

void Device::Configure(const DeviceOptions& options) {
    Screen::Configure(options.Screen);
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

} // namespace Host
