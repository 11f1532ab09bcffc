#include "Zemlox/Scenes/StartupStates/Catalogues.h"

#include "Base/Json.h"
#include "Base/Strings.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "VelkEngine/Res/ResBus.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "Zemlox/Framework.h"
#include "Zemlox/Scenes/StartupStates/Package.h"

namespace Velk::Zemlox::Scenes::StartupStates {
namespace {

/// No hash vouches for the resource list, and it is no larger by nature than an answer of the game server: it is
/// held to what a packet may carry.
std::uint64_t maxListBytes() {
    return std::min(Base::Settings::MaxPacketBytes(), Base::Settings::MaxZipEntryBytes());
}

/// Room in a package for the archive's own records around its entry.
constexpr std::uint64_t PackageRecordsBytes = 64 << 10;

Base::Task<> initFromPackage(Base::Bytes package, std::string remote) {
    const std::string text = Package(std::move(package), maxListBytes()).Text();
    const std::string_view list = Base::Trim(text);
    if (!(list.starts_with('[') && list.ends_with(']')) && !(list.starts_with('{') && list.ends_with('}'))) {
        throw Base::FormatError("The resource list is not JSON");
    }
    co_await ResBus::Init(text, "res", std::move(remote));
}

} // namespace

Base::Task<bool> InitResources(std::string url, std::string remote) {
    auto package = co_await WebUtils::GetBytes(url, {}, true, 10, -1, maxListBytes() + PackageRecordsBytes);
    if (!package || package->empty()) {
        co_return false;
    }
    if (const auto error = co_await Base::TryAwait(initFromPackage(std::move(*package), std::move(remote)))) {
        // Perhaps the page of a captive portal. Left in the cache, it would break every later start.
        WebUtils::RemoveFromCache(url);
        throw *error;
    }
    if (const auto list = ResBus::InfoSet(); !list->Get("assets.json") || !list->Get("Game")) {
        // The step that misses its resource tells the player. The next start must get the chance of a better list.
        WebUtils::RemoveFromCache(url);
    }
    co_return true;
}

Base::Task<bool> InitBundles() {
    auto package = co_await ResBus::Load("assets.json");
    if (!package || package->empty()) {
        co_return false;
    }
    DescribeBundles(Package(std::move(*package)).Text());
    co_return true;
}

void DescribeBundles(std::string_view index) {
    if (!Base::ParseJson(index).is_array()) {
        throw Base::FormatError("The bundle index is not an array");
    }
    AssetBundleStore::InitDesc(index);
}

} // namespace Velk::Zemlox::Scenes::StartupStates
