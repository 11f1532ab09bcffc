#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tech::Velk::Orvan::Assets {

class AssetBundleWrapper;

/// The tables behind `AssetBundleStore`, in which the wrappers also find their dependencies and their files.
/// Not for scripts.
struct BundleRegistry {
    static BundleRegistry& Instance();

    /// In lower case, and without ".assetbundle".
    static std::string NormalName(std::string_view name);

    /// The bundle of a name in any form. Null for the empty name and, with an error line, for an unknown one.
    std::shared_ptr<AssetBundleWrapper> Require(std::string_view name) const;

    /// Empty unless the bundle has a file of its own.
    std::string FileOf(std::string_view name) const;

    /// By their names as written.
    std::unordered_map<std::string, std::shared_ptr<AssetBundleWrapper>> AssetBundles;
    /// The keys of `AssetBundles`, in the order in which they came.
    std::vector<std::string> Order;
    /// The bundle of each asset.
    std::unordered_map<std::string, std::string> ResMapping;
    /// By normal name.
    std::unordered_map<std::string, std::string> AssetBundleFiles;
};

} // namespace Tech::Velk::Orvan::Assets
