/*
 * Turns an address into a background texture from one of three sources: built-in resources, the
 * cache folder or a download. Whatever the source, the texture goes through `adopt`, which makes
 * it the current one in the shared `State` and destroys its predecessor. `LoadWebBg` saves the
 * address in the preferences and the downloaded bytes in the cache, and `DefaultBg` reads both
 * back, so a later start can show the picture without the network.
 */
#include "Zemlox/UI/LoadingManager.h"

#include "Base/Describe.h"
#include "Base/Files.h"
#include "Base/Immortal.h"
#include "Host/Assets/Asset.h"
#include "Host/Assets/Resources.h"
#include "Host/Web/Url.h"
#include "VelkEngine/Utils/ClientUtils.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/IOUtils.h"
#include "Zemlox/Sys/SysConst.h"

#include <algorithm>

namespace Velk::Zemlox::UI {

DESCRIBE_TYPE(LoadingConfig) {
    type.Field(MEMBER(bg));
}

namespace {

using Sys::SysConst;
using Texture = Host::Ref<Host::Texture2D>;

struct State {
    State() {
        ClientUtils::CreateDirectory(LoadingManager::CACHE_PATH);
        // If the configuration is missing or cannot be parsed, `Config` stays empty. `loadBuiltIn`
        // then finds no name at all, not even "default".
        if (const auto text = Host::Resources::Load<Host::TextAsset>(LoadingManager::STR_LOADING)) {
            Base::TryOrReport([&] { Config = Base::FromJsonText<LoadingConfig>(text->Text()); });
        }
    }

    LoadingConfig Config;
    std::string BgName;
    Texture BgImg;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

/// Empty unless it is safe as a file's name: the address comes from a server.
std::string backgroundName(std::string_view url) {
    // Given "img/sky.v2.png", the last slash is at 3, so 4 characters go and "sky.v2.png" is left;
    // the cut at its last dot gives "sky.v2". Without a slash, `npos + 1` wraps to 0 and nothing
    // is removed; without a dot, `substr` runs to the end.
    url.remove_prefix(url.find_last_of("/\\") + 1);
    const std::string_view name = url.substr(0, url.rfind('.'));
    return Base::IsPlainFileName(name) ? std::string(name) : std::string();
}

std::string cacheFile(std::string_view name) {
    return Base::Format("{0}/{1}", LoadingManager::CACHE_PATH, name);
}

Texture decode(Base::ByteSpan image) {
    const Texture texture = Host::NewAsset<Host::Texture2D>(1, 1);
    // The texture exists before its bytes are decoded, so a failure has to destroy it here, where
    // the last handle to it is. The error goes on to `adopt`, which logs it.
    if (const auto error = Base::Try([&] { texture->Decode(image); })) {
        Host::Destroy(texture);
        throw *error;
    }
    return texture;
}

/// Makes what `load` gives the current background. If it gives none or fails, the present one stays.
Texture adopt(const std::string& name, const std::function<Texture()>& load) {
    State& current = state();
    Texture texture;
    if (const auto error = Base::Try([&] { texture = load(); })) {
        Log::Warn("Cannot use the loading background {0}: {1}", name, error->Message());
    }
    // A load may give the very texture that is current already; without the comparison it would be
    // destroyed as its own predecessor. `BgName` changes only together with `BgImg`, so the two
    // stay a pair.
    if (texture && texture != current.BgImg) {
        Host::Destroy(std::exchange(current.BgImg, texture));
        current.BgName = name;
    }
    return texture;
}

Texture loadBuiltIn(const std::string& name) {
    if (std::ranges::count(state().Config.bg, name) == 0) {
        return nullptr;
    }
    return adopt(name, [&] { return Host::Resources::Load<Host::Texture2D>("Loading/" + name); });
}

/// An older client may have kept a longer one.
std::optional<Base::Bytes> readCached(const std::string& name) {
    const std::string file = cacheFile(name);
    if (IOUtils::FileSize(ClientUtils::BuildPath(file)) > static_cast<std::int64_t>(LoadingManager::MaxBgBytes)) {
        throw Base::FormatError(Base::Format("The cached file is longer than {0} bytes, the most that is read",
                                             LoadingManager::MaxBgBytes));
    }
    return ClientUtils::ReadFile(file);
}

Texture loadCached(const std::string& name) {
    // No bytes, or an empty file, give null without a warning, whereas the error for a file that
    // is too long is logged by `adopt`. Either way the caller moves on to its next source.
    return adopt(name, [&] {
        const auto image = readCached(name);
        return image && !image->empty() ? decode(*image) : nullptr;
    });
}

} // namespace

Texture LoadingManager::DefaultBg() {
    if (const std::string name = backgroundName(SysConst::Props()->GetString(STR_LOADING).value_or(""));
        !name.empty()) {
        // A name that is both cached and built in gives the cached picture here, but the built-in
        // one in `LoadWebBg`.
        for (const auto load : {loadCached, loadBuiltIn}) {
            if (Texture texture = load(name)) {
                return texture;
            }
        }
    }
    return loadBuiltIn("default");
}

Base::Task<Texture> LoadingManager::LoadWebBg(std::string url) {
    if (url.empty()) {
        co_return nullptr;
    }
    // Saved before anything is loaded, so later starts ask for this background even if it cannot
    // be had now.
    SysConst::Props()->SetString(STR_LOADING, url);
    const std::string name = backgroundName(url);
    if (name.empty() || name == state().BgName) {
        co_return nullptr;
    }
    for (const auto load : {loadBuiltIn, loadCached}) {
        if (Texture texture = load(name)) {
            co_return texture;
        }
    }

    if (!Host::Url::IsWeb(url)) {
        Log::Warn("Cannot use the loading background {0}: it is not at an HTTP or HTTPS address", url);
        co_return nullptr;
    }
    // Other calls may change the current background during this wait. `adopt` looks at the state
    // only afterwards, so it replaces whichever one is current by then.
    const auto image = co_await WebUtils::GetBytes(url, {}, false, 10, -1, MaxBgBytes);
    Texture texture = image && !image->empty() ? adopt(name, [&] { return decode(*image); }) : nullptr;
    // Only bytes that have been decoded successfully reach the cache.
    if (texture) {
        ClientUtils::WriteFile(cacheFile(name), *image);
    }
    co_return texture;
}

} // namespace Velk::Zemlox::UI
