#pragma once

#include "Host/Scene/Scenode.h"
#include "Support/HostTest.h"
#include "Support/LogCapture.h"
#include "Support/Site.h"

namespace Support {

/// A fixture with a copy of the application's folder, and a server for it whose site is empty. Link AppSupport.
class AppTest : public HostTest {
protected:
    void Configure(Host::PlayerOptions& options) override;

    /// Loads "Scenes/<name>". It starts with the next frame.
    static void LoadScene(const std::string& name);

    /// Loads the start-up scene and runs its first frame.
    void StartUp();

    /// Since `StartUp`.
    LogCapture& Logs() { return logs_.value(); }

    /// The object at `path` below the top layer, if there is one.
    static Host::Ref<Host::Scenode> OnTop(std::string_view path);

    /// The text of that object; empty if there is none.
    static std::string TextOnTop(std::string_view path);

    Site Files;
    GameServer Server{Files};
    const std::filesystem::path App = CopyApp(Server.Url("/init"));

private:
    std::optional<LogCapture> logs_;
};

} // namespace Support
