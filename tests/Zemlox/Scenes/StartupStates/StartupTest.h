/*
 * Sets up a site from which start-up can reach the game, and offers the means to change it and to
 * read how far start-up came. The constructor publishes everything, so a test makes its changes
 * afterwards and before StartUp. The waiting functions run frames until the panel, the progress
 * points or the end of start-up give an answer.
 */
#pragma once

#include "Base/Files.h"
#include "Support/AppTest.h"
#include "Support/Paths.h"
#include "VelkEngine/Entity/GameEntities.h"
#include "Zemlox/Sys/SysConst.h"

#include <gmock/gmock.h>

namespace Velk::Zemlox {

using namespace std::chrono_literals;
using Support::PackageOf;
using Support::RunFor;
using Support::RunUntil;
using Sys::SysConst;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A published site with the two test scripts, from which start-up succeeds unless a test spoils something.
class Startup : public Support::AppTest {
protected:
    Startup() {
        SetVer(R"({"Script": "TestCore,TestGame"})");
        Files.Put("assets.json", PackageOf({R"([{"name": "shop", "deps": [], "assets": ["coin"]}])"}));
        // Comes last because it calls Publish, which also takes in the index put above.
        PublishScripts(ScriptEntries());
    }

    static std::filesystem::path ScriptFile(const std::string& name) {
        return Support::BuildDir() / "tests/Zemlox/Scenes/StartupStates" / name;
    }

    static std::vector<std::string> ScriptEntries() {
        std::vector<std::string> entries;
        // The order counts: a module, then its debug file, with TestCore first because TestGame
        // needs it. Tests pick entries by position.
        for (const char* name : {"TestCore.so", "TestCore.so.debug", "TestGame.so", "TestGame.so.debug"}) {
            entries.push_back(Base::ReadAllText(ScriptFile(name)));
        }
        return entries;
    }

    void PublishScripts(const std::vector<std::string>& entries) {
        Files.Put("Game", PackageOf(entries));
        Files.Publish();
    }

    void SetVer(std::string_view changes) { Support::PatchJson(App / "resources/ver.json", changes); }

    /// The code on the error panel; 0 while there is no panel.
    static int ShownCode() {
        const std::string line = TextOnTop("ErrorUI/ErrorTxt");
        // stoi reads the digits after the last '(' and stops at the first other character, so a
        // line ending in "(1006)" gives 1006.
        return line.empty() ? 0 : std::stoi(line.substr(line.rfind('(') + 1));
    }

    static int WaitForCode() {
        // Also stops when start-up has ended, and the result is then 0 unless a panel is still up.
        RunUntil([] { return ShownCode() != 0 || HasEnded(); });
        return ShownCode();
    }

    // Start-up counts as ended once its entity is gone.
    static bool HasEnded() { return !GameEntities::Get("[Startup]"); }

    std::vector<std::string> Infos() { return Logs().Messages(VelkLogType::Info); }

    void ExpectGameToStart() {
        RunUntil(HasEnded);
        // TestGame logs the name of a function inside the stripped TestCore, so this line needs
        // both modules loaded and TestCore's debug file in use.
        EXPECT_THAT(Infos(), Contains("Entered askTheStack").Times(1));
        EXPECT_EQ(ShownCode(), 0);
    }

    /// The progress points, once one that begins with `last` has arrived.
    std::vector<std::string> PointsUpTo(const std::string& last) {
        RunUntil([&] { return testing::Value(Server.Journal("point "), Contains(StartsWith(last))); });
        return Server.Journal("point ");
    }
};

} // namespace Velk::Zemlox
