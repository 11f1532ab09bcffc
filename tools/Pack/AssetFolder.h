#pragma once

#include "Host/Assets/BundleArchive.h"

namespace Pack {

/// What goes into one bundle. All names are in lower case.
struct BundleSource {
    std::string Name;
    std::vector<std::string> Deps;
    std::vector<std::string> Assets;
    std::vector<std::filesystem::path> Files;
    /// For the bundle's record in the resource list, as they were written.
    std::vector<std::string> Tags;
};

/// One bundle for each folder in `root`, in the order of their names; none for the empty path. Every file below such
/// a folder is an asset that goes by its file's name without the extension, except hidden files and "bundle.json",
/// which names the bundles whose assets this one's refer to, and the bundle's tags:
///
///     {"Deps": ["icons"], "Tags": ["shop"]}
///
/// Throws `Base::FormatError` for what the client could not load: two assets or bundles of one name, a file outside
/// any bundle, an unknown dependency or a cycle.
std::vector<BundleSource> ReadAssetFolder(const std::filesystem::path& root);

} // namespace Pack
