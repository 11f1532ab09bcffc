#pragma once

#include "VelkEngine/Assets/AssetBundleWrapper.h"

namespace Tech::Velk::Orvan::Assets {

/// Knows the bundles of the build, and which of them holds each asset. Scripts take assets from `AssetBus`.
/// A failure is logged and gives null. Main thread only.
class AssetBundleStore {
public:
    AssetBundleStore() = delete;

    using Entry = std::pair<std::string, std::shared_ptr<AssetBundleWrapper>>;

    /// Adds or replaces the bundles of a description, in which all names are in lower case:
    ///
    ///     [{"name": "shop", "deps": ["icons"], "assets": ["shopdialog"]}]
    ///
    /// A bundle described again with the same dependencies stays the same bundle, open if it was; one whose
    /// dependencies changed is replaced. Throws `Base::FormatError` if the text is malformed JSON.
    static void InitDesc(std::string_view text);

    /// The bundles with their names, in the order of description.
    static std::vector<Entry> AssetBundlesEnumerator();

    /// Has a bundle opened from `filename` rather than through `ResBus`.
    static void AddAssetBundleFile(std::string_view name, std::string filename);

    /// The file that was added for the bundle, or empty.
    static std::string FindAssetBundleFile(std::string_view name);

    /// Opens a bundle and holds it open until the result is disposed. `owner` shows in `Dump`.
    static std::shared_ptr<AssetBundleRef> GetAssetBundleRef(std::string owner, std::string_view assetBundleName);
    static Base::Task<std::shared_ptr<AssetBundleRef>> GetAssetBundleRefAsync(std::string owner,
                                                                              std::string assetBundleName);

    /// A null `assetType` means any asset. With `orOtherType`, a name that its bundle holds only as another type gives
    /// that asset, so that the caller can report the type it has.
    static std::shared_ptr<AssetRef> Load(std::string_view name, const Base::Type* assetType = nullptr,
                                          bool orOtherType = false);
    static Base::Task<std::shared_ptr<AssetRef>> LoadAsync(std::string name, const Base::Type* assetType = nullptr,
                                                           bool orOtherType = false);

    /// Lists the open bundles with their holds and assets.
    static std::string Dump();
};

} // namespace Tech::Velk::Orvan::Assets
