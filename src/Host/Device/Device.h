#pragma once

#include "Host/Device/DeviceInfo.h"
#include "Host/Device/Screen.h"

#include <filesystem>
#include <optional>

namespace Host {

/// The platform that the host behaves as, so that every platform's branches can run on any machine.
enum class Profile { Desktop, Editor, Android, IOS };

/// What the host is started with.
struct DeviceOptions {
    Host::Profile Profile = Profile::Desktop;
    /// Holds "resources" and "shipped".
    std::filesystem::path AppDir;
    /// For what the game keeps; made if it is missing.
    std::filesystem::path DataDir;
    ScreenInfo Screen;
    /// That of the user's environment unless set.
    std::optional<Host::Language> Language;
};

/// The machine that the game runs on. Any thread may read; the main thread changes.
class Device {
public:
    Device() = delete;

    /// Called by `Player::Start`.
    static void Configure(const DeviceOptions& options);

    static Profile GetProfile();
    /// Whether the profile is that of a phone.
    static bool IsHandheld();
    static const DeviceInfo& Info();
    static Language SystemLanguage();

    static const std::filesystem::path& AppDir();
    static const std::filesystem::path& DataDir();
    /// The read-only files that ship with the application.
    static std::filesystem::path ShippedDir();

    /// Whether some network interface is up. The loopback interface counts: the server may be on this machine.
    static bool IsNetworkReachable();
    /// For a platform that is told of changes, and for tests. Nothing means "look at the interfaces".
    static void SetNetworkReachable(std::optional<bool> isReachable);
};

} // namespace Host
