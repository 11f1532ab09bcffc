#pragma once

#include "Base/Files.h"
#include "Base/Json.h"
#include "Base/Strings.h"
#include "Support/Paths.h"
#include "Support/Programs.h"
#include "Zemlox/Scenes/StartupStates/Package.h"

#include <gmock/gmock.h>

namespace Soak {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Support::ClientProcess;
using testing::IsEmpty;

/// The first number in a line of the log.
inline std::int64_t NumberIn(const std::string& line) {
    return std::stoll(line.substr(line.find_first_of("0123456789")));
}

/// Prints the figures of this case, in the form that scripts/soak picks out.
template <class... Args>
void Report(Base::FormatText<sizeof...(Args)> format, const Args&... args) {
    std::puts(("FIGURES " + Base::Format(format, args...)).c_str());
}

/// The sample on a server, with the script in Script/ added, and a client's folder for it.
class SoakTest : public testing::Test {
protected:
    SoakTest() {
        std::vector<std::string> scripts = EntriesOf("Game");
        for (const char* name : {"Soak.so", "Soak.so.debug"}) {
            scripts.push_back(Base::ReadAllText(Support::BuildDir() / "tests/Soak" / name));
        }
        Site.Put("Game", Support::PackageOf(scripts));
        Site.Publish();
        Support::PatchJson(App / "resources/ver.json", R"({"Script": "SampleCore,SampleGame,Soak"})");
    }

    std::vector<std::string> EntriesOf(const std::string& resource) const {
        const Velk::Zemlox::Scenes::StartupStates::Package package(
            Base::ReadAllBytes(Site.Folder() / Site.IdOf(resource)));
        std::vector<std::string> entries;
        while (const auto entry = package.Entry(static_cast<int>(entries.size()) + 1)) {
            entries.emplace_back(Base::AsText(*entry));
        }
        return entries;
    }

    /// What the script does in the game from the next start on: "save" or "play".
    void SetActivity(const std::string& activity) const {
        Support::PatchJson(App / "resources/settings.json", Base::JsonText({{"Soak", activity}}));
    }

    Support::Site Site = Support::SampleSite();
    Support::GameServer Server{Site};
    const fs::path App = Support::CopyApp(Server.Url("/init"));
    const fs::path Data = Support::NewTempDir() / "data";
};

} // namespace Soak
