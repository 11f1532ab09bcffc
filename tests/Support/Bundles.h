#pragma once

#include "Base/Clock.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Assets for tests, in real bundles. Link AssetSupport.
namespace Support {

/// Contents by file name, as in a folder of assets. An asset goes by its file's name without the extensions.
using AssetFiles = std::map<std::string, std::string>;

/// The bytes of a bundle under the development key, which the host is given too.
std::string BundleFile(const AssetFiles& files);

/// Packs `files` into a bundle and registers it with `AssetBundleStore`, so that `AssetBus` finds its assets.
/// Returns the bundle's file.
std::filesystem::path AddBundle(const std::string& name, const AssetFiles& files,
                                const std::vector<std::string>& deps = {});

/// The content of a ".wav" file: a steady tone.
std::string WavFile(Base::Duration length);

} // namespace Support
