#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/MainLoop.h"
#include "Base/Settings.h"
#include "Base/Strings.h"
#include "Host/Assets/Resources.h"
#include "Host/Device/Console.h"
#include "Host/Display/Pictures.h"
#include "Host/Player.h"
#include "Host/Scene/Scene.h"
#include "Zemlox/Sys/SysConst.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

struct Options {
    Host::PlayerOptions Player{.Headless = false, .Title = "Zemlox"};
    std::string Scene = "startup";
    std::optional<double> QuitAfter;
    std::string Screenshot;
};

fs::path defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return fs::path(data) / "zemlox";
    }
    const char* const home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/zemlox";
}

/// Two numbers of pixels with `separator` between them, each at least `least`.
Host::Vector2Int parsePixels(const std::string& option, const std::string& text, char separator, int least) {
    constexpr int most = 8192;
    const auto parts = Base::Split(text, separator);
    const Host::Vector2Int pixels{Base::ParseNumber<int>(parts.front()).value_or(-1),
                                  Base::ParseNumber<int>(parts.back()).value_or(-1)};
    if (parts.size() != 2 || std::min(pixels.x, pixels.y) < least || std::max(pixels.x, pixels.y) > most) {
        throw CLI::ValidationError(option, Base::Format("expected two numbers from {0} to {1} with '{2}' between them",
                                                        least, most, separator));
    }
    return pixels;
}

void declareOptions(CLI::App& app, Options& options) {
    Host::DeviceOptions& device = options.Player.Device;
    device.AppDir = ZEMLOX_APP_DIR;
    device.DataDir = defaultDataDir();

    const auto setScreen = [&](const std::string& text) { device.Screen.Size = parsePixels("--screen", text, 'x', 1); };
    const auto setInsets = [&](const std::string& text) {
        const Host::Vector2Int insets = parsePixels("--insets", text, ',', 0);
        device.Screen.InsetTop = insets.x;
        device.Screen.InsetBottom = insets.y;
    };
    const auto setLanguage = [&](const std::string& name) {
        // As on a device, a language that the game does not know is no error.
        device.Language = Base::ParseEnum<Host::Language>(name).value_or(Host::Language::Unknown);
    };

    app.add_flag("--headless", options.Player.Headless, "Run without a window");
    app.add_option("--app-dir", device.AppDir, "What ships with the client")->type_name("DIR")->capture_default_str();
    app.add_option("--data-dir", device.DataDir, "Saves and downloads")->type_name("DIR")->capture_default_str();
    app.add_flag_callback("--editor", [&] { device.Profile = Host::Profile::Editor; }, "Behave as in the editor");
    app.add_option_function<std::string>("--screen", setScreen, "The screen's size in pixels")->type_name("WxH");
    app.add_option_function<std::string>("--insets", setInsets, "Pixels outside the safe area")
        ->type_name("TOP,BOTTOM");
    app.add_option_function<std::string>("--language", setLanguage, "English, Japanese, ChineseTraditional, ...")
        ->type_name("NAME");
    app.add_option("--scene", options.Scene, "The first scene: startup or test")->type_name("NAME");
    app.add_option("--quit-after", options.QuitAfter, "Quit normally after this time")->type_name("SECONDS");
    app.add_option("--screenshot", options.Screenshot, "Write the last frame as a PNG")->type_name("FILE");

    app.callback([&] {
        // The editor keeps its system data unscrambled, so in one folder each would spoil the other's.
        if (device.Profile == Host::Profile::Editor && app.count("--data-dir") == 0) {
            device.DataDir += "-editor";
        }
    });
}

void start(Options options) {
    Base::Settings::Load(options.Player.Device.AppDir / "resources/settings.json");
    Velk::Zemlox::Sys::SysConst::CheckSettings();

    if (!options.Player.Headless && !Host::Player::IsDisplayAvailable()) {
        Host::Console::Write(Host::Severity::Normal, "There is no display: running headless");
        options.Player.Headless = true;
    }
    Host::Player::Start(options.Player);

    // Inside the scene a bad version record would only be reported, and leave a client that does nothing.
    Velk::Zemlox::Data::VerInfo::Load();
    const auto scene = Host::Resources::Load<Host::SceneAsset>("Scenes/" + options.Scene);
    if (!scene) {
        throw Base::ArgumentError(Base::Format("There is no scene \"{0}\"", options.Scene));
    }
    Host::Scene::Load(scene->Layout());
}

void run(const Options& options) {
    start(options);
    if (options.QuitAfter) {
        Base::MainLoop::PostAfter(Base::FromSeconds(*options.QuitAfter), Host::Player::RequestQuit);
    }
    Host::Player::Run();
    if (!options.Screenshot.empty()) {
        Base::ReplaceFile(options.Screenshot, Host::Pictures::OfScreen()->EncodePng());
    }
}

} // namespace

int main(int argc, char** argv) {
    Host::Player::QuitOnSignals();

    Options options;
    CLI::App app("The Zemlox client: starts up, downloads the game's scripts and hands over to them.");
    declareOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    const auto error = Base::Try([&] { run(options); });
    // Also after a failure, so that what the game has saved reaches the disk.
    Host::Player::Quit();
    if (error) {
        std::fprintf(stderr, "zemlox: %s\n", error->what());
    }
    return error ? EXIT_FAILURE : EXIT_SUCCESS;
}
