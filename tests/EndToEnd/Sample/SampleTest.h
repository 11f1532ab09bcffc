#pragma once

#include "DevServer/GameService.h"
#include "Host/Scene/Scenode.h"
#include "Support/HostTest.h"
#include "Support/HttpServer.h"
#include "Support/LogCapture.h"
#include "Support/Paths.h"

#include <mutex>

namespace EndToEnd {

/// The client in the test's own process, on a screen with a notch, and the development server's answers behind a real
/// web server. A test fails if an error is logged.
class SampleTest : public Support::HostTest {
protected:
    using Node = Host::Ref<Host::Scenode>;

    static constexpr Host::Vector2 ScreenSize{540, 1080};
    static constexpr int InsetTop = 60;
    static constexpr int InsetBottom = 30;

    SampleTest();
    void Configure(Host::PlayerOptions& options) override;
    void TearDown() override;

    /// Loads the first scene, and runs until the game has been downloaded and is ready for input.
    void Start();

    /// Lets the dialogs, the tooltip and the pager come to rest.
    static void Settle();

    /// The active object with this name or path. Throws if there is none.
    static Node Get(std::string_view path);
    static bool IsShown(std::string_view path) { return Host::Scenode::Find(path) != nullptr; }
    static std::string TextOf(const Node& node);

    /// Taps the middle of a node, and settles.
    static void Press(std::string_view path);

    /// Where the crystal is on the screen just now.
    static Host::Vector2 CrystalPoint();

    /// The counts that the game has reported to the server.
    std::vector<int> ReportedCounts();

    const std::filesystem::path DataDir = Support::NewTempDir();
    std::optional<Support::LogCapture> Logged;

private:
    std::mutex mutex_;
    std::vector<std::string> journal_;
    std::optional<DevServer::GameService> service_;
    // Last, so that its threads have ended before what they use is destroyed.
    Support::HttpServer server_;
};

} // namespace EndToEnd
