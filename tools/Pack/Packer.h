#pragma once

#include "Base/Bytes.h"
#include "VelkLite/Data/ResInfoSet.h"

#include <filesystem>
#include <optional>
#include <string_view>

// Makes what the client downloads. The keys are "SysDataKey" and "AssetBundleKey" of the loaded `Base::Settings`.
// Failures are thrown as `Base::Error`.
namespace Pack {

struct Options {
    /// Each folder in it becomes a bundle; see `ReadAssetFolder`. May be empty.
    std::filesystem::path Assets;
    /// The script modules, in the order of the version record. The debug file of each is "<module>.debug".
    std::vector<std::filesystem::path> Scripts;
    /// Metadata images, each of which becomes a package of its file's name with the tag "AOT".
    std::vector<std::filesystem::path> AotImages;
    /// The name of the version record and the server's resource version, which make up the list's file name.
    /// Clients cache a list by that name for good, so a version that `Output` holds with other content is refused,
    /// with an `ArgumentError` that names the newest there; the same content may keep it. If none is given, a list
    /// that differs from the newest in `Output` takes a higher version than any there, and than any packed in an
    /// earlier second, so that the newest pack is the one served even into a folder emptied meanwhile. The same
    /// content as the newest list keeps its version.
    std::string Name;
    std::optional<int> Version;
    /// The folder that the resource server serves.
    std::filesystem::path Output;
};

/// Writes the bundles and the packages "assets.json" and "Game", each under its id, and last the list
/// "list.<name>.<version>", whose records it returns. Unchanged input gives unchanged ids. Files of earlier versions
/// are left in place for the clients that still use them.
Tech::Velk::Data::ResInfoSet Build(const Options& options);

/// The highest version among the lists of `name` in `site`, which the development server announces; 0 if none.
int LatestVersion(const std::filesystem::path& site, std::string_view name);

/// A package: a zip archive of the entries "1", "2" and so on, scrambled as a whole.
Base::Bytes MakePackage(const std::vector<Base::Bytes>& entries);

} // namespace Pack
