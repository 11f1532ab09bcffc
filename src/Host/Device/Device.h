#pragma once

#include "Host/Scene/Math.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Host {

/// The platform that the host behaves as, so that every platform's branches can run on any machine.
enum class Profile { Desktop, Editor, Android, IOS };

enum class Language {
    Unknown,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
};

enum class DeviceType { Unknown, Handheld, Desktop };

struct DeviceInfo {
    std::string Id;
    std::string Name;
    std::string Model;
    DeviceType Type = DeviceType::Unknown;
    std::string OperatingSystem;
    std::string Region;
    int MemoryMegabytes = 0;
    std::string GraphicsType;
    std::string GraphicsName;
    int GraphicsMegabytes = 0;
    int GraphicsId = 0;
};

struct ScreenInfo {
    Vector2Int Size{540, 960};
    /// Unless set, that of the window's display, or 160 if there is none that tells.
    std::optional<float> Dpi;
    /// The pixels that a notch or rounded corners take from each edge.
    int InsetTop = 0;
    int InsetBottom = 0;
};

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

class Screen {
public:
    Screen() = delete;

    static int Width();
    static int Height();
    static Vector2 Size() { return {Width(), Height()}; }
    static float Dpi();
    static Rect SafeArea();

    /// Called when the window changes its size.
    static void Resize(Vector2Int size);
    /// Called with what the window's display says. A figure that no real screen has is ignored.
    static void SetDisplayDpi(float dpi);
};

} // namespace Host
