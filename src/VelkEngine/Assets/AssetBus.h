#pragma once

#include "Base/Task.h"
#include "VelkEngine/Assets/ScenodeRef.h"

#include <optional>

namespace Tech::Velk::Orvan::Assets {

/// Hands out the assets of the bundles by name, whatever its letter case.
///
///     const auto icon = co_await AssetBus::LoadSpriteAsync("icon_coin");
///     if (icon) {
///         image->SetSprite(icon->AsSprite());
///     }
///
/// The asynchronous forms download the bundle, and the bundles that it depends on, if need be. The others find only
/// what is on the device: a template whose dependency has not been downloaded does not load, and `ResBus::Download`
/// fetches only the bundles that it is given. The caller disposes every `AssetRef` and `ScenodeRef`. A failure is
/// logged and gives null or nothing. Main thread only.
class AssetBus {
public:
    AssetBus() = delete;

    /// `assetType` is null for any asset, or as in `&Base::Type::Of<Host::Font>()`.
    static std::shared_ptr<AssetRef> LoadAsset(const std::string& name, const Base::Type* assetType = nullptr);
    static Base::Task<std::shared_ptr<AssetRef>> LoadAssetAsync(std::string name,
                                                                const Base::Type* assetType = nullptr);

    /// Places a copy of a template, as a root or below `parent`, with the template's local placement.
    static std::shared_ptr<ScenodeRef> LoadScenode(const std::string& name,
                                                   const Host::Ref<Host::Scenode>& parent = nullptr);
    static Base::Task<std::shared_ptr<ScenodeRef>> LoadScenodeAsync(std::string name,
                                                                    Host::Ref<Host::Scenode> parent = nullptr);

    /// The content of a text asset. No token is left behind.
    static std::optional<std::string> LoadText(const std::string& name);
    static Base::Task<std::optional<std::string>> LoadTextAsync(std::string name);
    static std::optional<Base::Bytes> LoadBin(const std::string& name);
    static Base::Task<std::optional<Base::Bytes>> LoadBinAsync(std::string name);

    static std::shared_ptr<AssetRef> LoadSprite(const std::string& name);
    static Base::Task<std::shared_ptr<AssetRef>> LoadSpriteAsync(std::string name);

    /// A token of a `Host::Texture2D`: the asset itself, or for a sprite a shared copy of its pixels.
    static std::shared_ptr<AssetRef> LoadTexture2DData(const std::string& name);
    static Base::Task<std::shared_ptr<AssetRef>> LoadTexture2DAsync(std::string name);
};

} // namespace Tech::Velk::Orvan::Assets
