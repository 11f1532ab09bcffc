/*
 * Packs a small game and reads the result back the way its users would. The fixture writes assets,
 * script modules and a core image into a fresh folder. Tests then pack it either by calling Build
 * directly or by running the velk-pack program, which also refuses modules that the client could
 * not start. What comes out is checked through the client's own resource and asset loaders,
 * through the development server's service, or by comparing files. `Input` is the common starting
 * point, which tests copy and vary.
 */
#include "Pack/Packer.h"

#include "Base/Files.h"
#include "Base/Settings.h"
#include "DevServer/GameService.h"
#include "Plugins/NativeZip/NativeZipUtils.h"
#include "Support/EngineTest.h"
#include "Support/Paths.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "VelkEngine/Assets/AssetBus.h"
#include "VelkEngine/Res/ResBus.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/IOUtils.h"
#include "VelkLite/Utils/KeySettings.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

namespace Pack {
namespace {

using namespace Tech::Velk;
using Orvan::Res::ResBus;
using Support::PutFile;
using Support::RunUntilDone;

const std::string StartupModules = "Zemlox/Scenes/StartupStates/";

// Gives one entry of an encoded package as text. Entries go by number, from "1". The package is
// taken by value because it is decoded in place, which leaves the caller's bytes as they were.
std::string entryOf(Base::Bytes package, const std::string& entry) {
    Utils::DataUtils::XorDecode(package, Utils::KeySettings::HexKey("SysDataKey"));
    return std::string(Base::AsText(VelkSdk::Plugins::NativeZip::NativeZipUtils::ReadFile(package, entry).value()));
}

class PackerTest : public Support::EngineTest {
protected:
    PackerTest() {
        PutFile(Dir / "assets/Base/texts/Note.txt", "hello");
        // The index expected in the first test lists only "note" for this bundle, so a hidden file
        // must not become an asset.
        PutFile(Dir / "assets/Base/.hidden", "");
        PutFile(Dir / "assets/ui/bundle.json", R"({"Deps": ["Base"]})");
        PutFile(Dir / "assets/ui/Dialog.scenode", "{}");
        // Each file contains its own name, so a test can tell from an entry's content which file
        // was packed there.
        for (const char* file : {"a.so", "a.so.debug", "b.so", "b.so.debug", "core.img"}) {
            PutFile(Dir / file, file);
        }
    }

    /// Copies a script module that this build's tests make, and its debug file, into `Dir` as "<name>.so". `built` is
    /// its folder below tests/ and its name.
    std::filesystem::path PutModule(const std::string& built, const std::string& name = {}) const {
        const auto original = Support::BuildDir() / "tests" / (built + ".so");
        // "Tools/Pack/Crashing" without a name becomes "Crashing.so" in `Dir`, while a `name` of
        // "MyGame" gives "MyGame.so". The new name matters, as the program derives from it the
        // class that it looks for.
        const auto copy = Dir / (name.empty() ? original.filename() : std::filesystem::path(name + ".so"));
        copy_file(original, copy);
        copy_file(original.native() + ".debug", std::filesystem::path(copy.native() + ".debug"));
        return copy;
    }

    /// Runs velk-pack in `Dir` on the assets and these script modules. Gives its exit code; see `Said`.
    int Pack(const std::vector<std::string>& scripts, std::string_view options = "--version 7 --out out") const {
        // Changing into `Dir` first lets the assets, the image, the scripts and the output be
        // given by relative names. The scripts keep their order, on which the outcome can depend.
        std::string command = Base::Format(
            "cd '{0}' && '{1}/bin/velk-pack' --settings '{2}/app/resources/settings.json' --assets assets --aot "
            "core.img --name demo {3}",
            Dir, Support::BuildDir(), Support::SourceDir(), options);
        for (const std::string& script : scripts) {
            command += Base::Format(" --script '{0}'", script);
        }
        // The redirection belongs to velk-pack, which runs after the `cd`, so "said" lands in
        // `Dir`. Each run overwrites it.
        const int status = std::system((command + " 2>said").c_str());
        // A shell that was ended by a signal has no exit code, and -1 matches none of the expected
        // ones.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// What the last `Pack` wrote to its error output.
    std::string Said() const { return Base::ReadAllText(Dir / "said"); }

    // `Dir` must stay declared before `Input`, whose initialisers use it. Both are ready when the
    // constructor's body writes the files.
    const std::filesystem::path Dir = Support::NewTempDir();
    const Options Input{Dir / "assets", {Dir / "a.so", Dir / "b.so"}, {Dir / "core.img"}, "demo", 7, Dir / "out"};
};

TEST_F(PackerTest, ClientLoadsWhatWasPacked) {
    Build(Input);
    const std::string list = entryOf(Base::ReadAllBytes(Input.Output / "list.demo.7"), "1");
    // A file URL makes the output folder serve as the download server.
    RunUntilDone(ResBus::Init(list, "res", "file://" + Input.Output.native()));
    const auto load = [](const auto& what) { return RunUntilDone(ResBus::Load(what)).value(); };

    // A script is followed by its debug file, so the second script comes third.
    EXPECT_EQ(entryOf(load("Game"), "2"), "a.so.debug");
    EXPECT_EQ(entryOf(load("Game"), "3"), "b.so");
    EXPECT_EQ(entryOf(load(ResBus::InfoSet()->FindWithTag({"AOT"}).at(0)), "1"), "core.img");

    const std::string index = entryOf(load("assets.json"), "1");
    // Names in the index are in lower case and without their extensions: "Base" became "base" and
    // "Dialog.scenode" became "dialog".
    EXPECT_EQ(index, R"([{"name":"base","deps":[],"assets":["note"]},)"
                     R"({"name":"ui","deps":["base"],"assets":["dialog"]}])");
    Orvan::Assets::AssetBundleStore::InitDesc(index);
    // The bundles are encrypted, so the key has to be in place before the loads below open them.
    Host::AssetBundle::SetKey(Base::Settings::Get<std::string>("AssetBundleKey"));
    EXPECT_NE(RunUntilDone(Orvan::Assets::AssetBus::LoadScenodeAsync("Dialog")), nullptr);
    EXPECT_EQ(Orvan::Assets::AssetBus::LoadText("Note"), "hello");
}

TEST_F(PackerTest, AnotherRunIntoACleanFolderChangesOnlyTheIdsOfWhatChanged) {
    // The program packs only modules that the client could start.
    Options input = Input;
    input.Scripts = {PutModule(StartupModules + "TestCore"), PutModule(StartupModules + "TestGame")};
    const auto before = Build(input);
    // One added space is enough to change the ui bundle's content. The note is only written anew
    // with the same text, which must not change the base bundle's Id.
    PutFile(Dir / "assets/ui/Dialog.scenode", "{ }");
    PutFile(Dir / "assets/Base/texts/Note.txt", "hello");

    ASSERT_EQ(Pack({"TestCore.so", "TestGame.so"}, "--version 8 --out clean"), 0) << Said();
    for (const auto& record : before.AllRes()) {
        // A file's name is its record's Id. Finding the old Id in the new folder therefore shows
        // that the resource kept it, and only the ui bundle's may be gone.
        EXPECT_EQ(exists(Dir / "clean" / record->Id), record->Name != "ui.assetbundle") << record->Name;
    }
}

struct Game {
    const char* Name;
    /// Each module, as `PutModule` takes it, and the name that it is packed under, if not its own.
    std::vector<std::pair<std::string, std::string>> Modules;
    /// What the program says when it refuses them; empty if they are packed.
    std::string Refusal;
};

class PackedGame : public PackerTest, public testing::WithParamInterface<Game> {};

// A refusal must leave no list behind, since the list is what makes a version available to
// clients.
TEST_P(PackedGame, IsRefusedUnlessTheClientCouldStartItAndTheRefusalSaysWhy) {
    std::vector<std::string> scripts;
    for (const auto& [built, packedAs] : GetParam().Modules) {
        scripts.push_back(PutModule(built, packedAs).filename());
    }
    const int exitCode = Pack(scripts);
    if (GetParam().Refusal.empty()) {
        EXPECT_EQ(exitCode, 0) << Said();
        EXPECT_TRUE(exists(Input.Output / "list.demo.7"));
    } else {
        EXPECT_EQ(exitCode, 1);
        EXPECT_THAT(Said(), testing::HasSubstr(GetParam().Refusal));
        EXPECT_FALSE(exists(Input.Output / "list.demo.7"));
    }
}

// The start-up tests' modules: TestGame needs TestCore, and describes the way in for its own name and for others.
const std::string Core = StartupModules + "TestCore";
const std::string Entry = StartupModules + "TestGame";

// Order counts: the same two modules are packed with the library first and refused with it last.
// Packing TestGame as "MyGame" makes the program look for Velk.Zemlox.MyGame.ScriptEnter, which
// the module does not describe. The crashing module must end only the process that loads it, so
// that the program can still report the signal and exit with 1.
INSTANTIATE_TEST_SUITE_P(
    , PackedGame,
    testing::ValuesIn(std::vector<Game>{
        {"WithItsLibraryFirst", {{Core, ""}, {Entry, ""}}, ""},
        {"InANamespaceOtherThanItsName",
         {{Core, ""}, {Entry, "MyGame"}},
         "MyGame.so describes no Velk.Zemlox.MyGame.ScriptEnter"},
        {"WithAnEnterThatIsNotStatic",
         {{Core, ""}, {Entry, "NotStatic"}},
         "Velk.Zemlox.NotStatic.ScriptEnter of NotStatic.so describes no static method Enter"},
        {"WithItsLibraryLast", {{Entry, ""}, {Core, ""}}, "Bad script module TestGame: libTestCore.so"},
        {"WithoutItsEntryModule", {{Core, ""}}, "describes no Velk.Zemlox.TestCore.ScriptEnter"},
        {"ThatCrashesWhenLoaded",
         {{"Tools/Pack/Crashing", ""}},
         "ended the process that loaded them, by signal " + std::to_string(SIGABRT)},
    }),
    [](const auto& info) { return info.param.Name; });

TEST_F(PackerTest, EachPackIntoOneFolderIsTheOneTheDevelopmentServerServes) {
    Options input = Input;
    // Without a version the packer chooses one itself.
    input.Version.reset();
    const DevServer::GameService server("http://127.0.0.1/", input.Output, [](const std::string&) {});
    const auto served = [&] {
        return entryOf(Base::ToBytes(server.Answer({.Path = "/res/list.demo.latest"}).Body), "1");
    };
    const auto lists = [&] { return Utils::IOUtils::FindFiles(input.Output, false, "list.*").size(); };

    // The third has the first one's content again, which must not bring back the second.
    for (const char* script : {"a.so", "changed", "a.so"}) {
        PutFile(Dir / "a.so", script);
        const std::string packed = Build(input).ToString();
        // The server was made before the first pack, so it has to notice each new list.
        EXPECT_EQ(served(), packed) << script;
    }
    // The third pack got a list of its own although its content equals the first one's. Had it
    // reused the first version, the second would still be the latest.
    EXPECT_EQ(lists(), 3U);

    // Now the content equals that of the newest version, so even an hour later no fourth list is
    // written.
    Base::Clock::Advance(std::chrono::hours(1));
    const std::string packed = Build(input).ToString();
    EXPECT_EQ(served(), packed);
    EXPECT_EQ(lists(), 3U) << "The same content keeps its version";
}

TEST_F(PackerTest, AVersionPackedBeforeIsNotTakenForOtherContent) {
    Build(Input);
    const Base::Bytes seven = Base::ReadAllBytes(Input.Output / "list.demo.7");
    PutFile(Dir / "a.so", "changed");
    Options later = Input;
    later.Version = 9;
    Build(later);

    PutFile(Dir / "a.so", "changed again");
    // Version 7 exists with other content, so it is refused rather than overwritten. The message
    // names 9, the newest version in the folder, to help with choosing a free one.
    EXPECT_THAT([&] { Build(Input); },
                testing::ThrowsMessage<Base::ArgumentError>(testing::AllOf(
                    testing::HasSubstr("list.demo.7"), testing::HasSubstr("The newest version there is 9"))));
    EXPECT_EQ(Base::ReadAllBytes(Input.Output / "list.demo.7"), seven);

    // With the first content restored, packing version 7 again is allowed and leaves its list the
    // same to the byte.
    PutFile(Dir / "a.so", "a.so");
    EXPECT_NO_THROW(Build(Input)) << "The same content may keep its version";
    EXPECT_EQ(Base::ReadAllBytes(Input.Output / "list.demo.7"), seven);
}

TEST_F(PackerTest, WhatTheClientCouldNotLoadIsRefused) {
    // Each case adds one file to the good assets. "NOTE.png" clashes with "Note.txt" although
    // case, extension and bundle differ. "ui" already needs "Base", so the reverse need closes a
    // cycle. The last case has a member name that is not known.
    const std::array<const char*, 3> cases[] = {
        {"ui/NOTE.png", "", "are both named note"},
        {"stray.txt", "", "is not in a bundle's folder"},
        {"Base/bundle.json", R"({"Deps": ["ui"]})", "base needs ui"},
        {"Base/bundle.json", R"({"Deps": ["typo"]})", "base needs typo"},
        {"Base/bundle.json", R"({"Dependencies": []})", "bundle.json"},
    };
    for (const auto& [file, content, problem] : cases) {
        PutFile(Input.Assets / file, content);
        EXPECT_THAT([&] { Build(Input); }, testing::ThrowsMessage<Base::FormatError>(testing::HasSubstr(problem)));
        // Taking the file away restores the good assets, so the next case fails for its own reason
        // alone.
        remove(Input.Assets / file);
    }
    EXPECT_FALSE(exists(Input.Output / "list.demo.7"));
}

} // namespace
} // namespace Pack
