#pragma once

#include "Base/Task.h"
#include "Host/Render/Texture.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::UI {

/// The built-in resource "loading".
struct LoadingConfig {
    /// The names of the backgrounds in the built-in folder "Loading".
    std::vector<std::string> bg;
};

/// Finds the loading screen's background: built in, cached or on the web. A background goes by its address's file
/// name without the extension. Each that is found becomes the current one, and the one before it is destroyed.
/// A cached or downloaded one is at most `MaxBgBytes` long, and only HTTP and HTTPS addresses are downloaded: any
/// other background is one that cannot be had. Main thread only.
class LoadingManager {
public:
    LoadingManager() = delete;

    /// The cache's folder, under the persistent data directory.
    static constexpr const char* CACHE_PATH = "loading";
    /// The name of the configuration, and of the preference that holds the latest address.
    static constexpr const char* STR_LOADING = "loading";
    /// Room for a picture of 1024 by 2048, the largest that the screen is drawn for, that is not compressed: twice
    /// over, so that any PNG or JPEG of that size with 8 bits a channel fits.
    static constexpr std::uint64_t MaxBgBytes = std::uint64_t{16} << 20;

    /// The background that was last asked for, if it is on the device; else the built-in "default", if there is one.
    static Host::Ref<Host::Texture2D> DefaultBg();

    /// The background at `url`, which later starts show too. Empty if it is the current one or cannot be had.
    static Base::Task<Host::Ref<Host::Texture2D>> LoadWebBg(std::string url);
};

} // namespace Velk::Zemlox::UI
