/*
 * Runs start-up against scripts, metadata, addresses and editor set-ups that differ from the good
 * site of the fixture, and checks whether the game's script is entered and what is reported if
 * not. A test changes the version record, the published files or the settings first, calls
 * StartUp, and then runs frames until a progress point, an error code or a log line arrives.
 * Parameter tables hold the variants that share one course; several tests later mend the server to
 * show that start-up recovers.
 */
#include "Base/Json.h"
#include "Base/Module.h"
#include "Base/Settings.h"
#include "StartupTest.h"
#include "VelkEngine/Assets/AssetBundleStore.h"

#include <dlfcn.h>

namespace Velk::Zemlox {
namespace {

using Entries = std::vector<std::string>;

// One way to spoil the script package. Spoil edits the four entries from ScriptEntries in place,
// and Report is the beginning of the text expected after "load_script.error ".
struct BadScripts {
    const char* Name;
    const char* Script;
    void (*Spoil)(Entries&);
    const char* Report;
};

class StartupWithBadScripts : public Startup, public testing::WithParamInterface<BadScripts> {};

TEST_P(StartupWithBadScripts, StopsAtTheErrorPanelAndSaysWhy) {
    Entries entries = ScriptEntries();
    GetParam().Spoil(entries);
    // Publishing again replaces the package of the fixture and gives the spoiled one an id of its
    // own, so that start-up fails on the content and not on the id.
    PublishScripts(entries);
    SetVer(Base::JsonText({{"Script", GetParam().Script}}));
    StartUp();

    EXPECT_THAT(PointsUpTo("load_script").back(), StartsWith(std::string("load_script.error ") + GetParam().Report));
    // One more second shows that the panel stays and that start-up does not end late.
    RunFor(1s);
    EXPECT_EQ(ShownCode(), 1006);
    EXPECT_FALSE(HasEnded());
}

// Each script named takes two entries, a module and its debug file, so "A,B" needs all four.
// Without the last one, B has a module but no debug file, and the report ends in an empty "pdb=".
// DependencyIsMissing publishes just TestGame's pair under the name B; that module needs
// libTestCore, which nothing has loaded.
INSTANTIATE_TEST_SUITE_P(
    , StartupWithBadScripts,
    testing::ValuesIn(std::vector<BadScripts>{
        {"EntryIsMissing", "A,B", [](Entries& all) { all.pop_back(); }, "Bad game script script=B, dll=byte[], pdb="},
        {"ModuleIsCutShort", "A,B", [](Entries& all) { all[2].resize(all[2].size() / 2); }, "Bad script module"},
        {"ModuleIsJunk", "A,B", [](Entries& all) { all[0].assign(500, 'x'); }, "Bad script module"},
        {"DependencyIsMissing", "B", [](Entries& all) { all = {all[2], all[3]}; }, "Bad script module B: libTestCore"},
        {"NoneIsNamed", "", [](Entries&) {}, "The version record names no script"},
    }),
    [](const auto& info) { return info.param.Name; });

struct BadEntry {
    const char* Script;
    const char* Error;
    bool EndsStartup;
};

class StartupWithBadEntry : public Startup, public testing::WithParamInterface<BadEntry> {};

TEST_P(StartupWithBadEntry, LogsIt) {
    // The second name is given to the module of TestGame and also picks the namespace in which
    // ScriptEnter is looked up, so one module serves all the cases.
    SetVer(Base::JsonText({{"Script", std::string("TestCore,") + GetParam().Script}}));
    StartUp();
    RunUntil([&] { return !Logs().Errors().empty(); });
    RunFor(1s);
    EXPECT_THAT(Logs().Errors(), ElementsAre(GetParam().Error));
    EXPECT_EQ(HasEnded(), GetParam().EndsStartup);
}

// An entry that is not found, or is not static, leaves start-up standing. One that was called and
// threw is logged, and start-up ends all the same.
INSTANTIATE_TEST_SUITE_P(, StartupWithBadEntry,
                         testing::Values(BadEntry{"Absent", "Cannot find Velk.Zemlox.Absent.ScriptEnter", false},
                                         BadEntry{"NotStatic", "Cannot find script enter", false},
                                         BadEntry{"Throwing", "Execute script error", true}),
                         [](const auto& info) { return info.param.Script; });

TEST_F(Startup, ShippedScriptsThatDoNotMatchTheirIdAreNotRun) {
    Entries tampered = ScriptEntries();
    // The extra entry changes the content of the package, while the file below keeps the id of the
    // untouched one.
    tampered.emplace_back("one entry more");
    Support::PutFile(App / "shipped/list", Files.IdOf("Game"));
    Support::PutFile(App / "shipped" / (Files.IdOf("Game") + ".resource"), PackageOf(tampered));
    StartUp();

    EXPECT_EQ(WaitForCode(), 1006);
    // The refusal is logged on each try, so three errors show repeated tries; the progress point
    // checked below must still be reported once.
    RunUntil([&] { return Logs().Errors().size() >= 3; });
    EXPECT_THAT(Logs().Errors(), testing::Each("The script package does not match its id"));
    EXPECT_THAT(PointsUpTo("load_script"), Contains("load_script.error").Times(1));
    EXPECT_EQ(Base::Module::Find("TestCore"), nullptr);
}

TEST_F(Startup, BadMetadataIsSkippedAndMissingMetadataIsWaitedFor) {
    // The first three fail in different ways: no package at all, a package with an unreadable
    // entry, and metadata for a module that does not exist. Each is logged and passed over.
    Files.Put("empty", "no package", {"AOT"});
    Files.Put("junk", PackageOf({"junk"}), {"AOT"});
    Files.Put("unknown", PackageOf({"velk-metadata 1 Nothing"}), {"AOT"});
    Files.Put("late", PackageOf({"velk-metadata 1 VelkEngine"}), {"AOT"});
    Files.Publish();
    const std::string late = "/res/" + Files.IdOf("late");
    // Content that does not match the id cannot be accepted, so start-up has to wait for this one
    // until Mend.
    Server.On(late, "other content");
    StartUp();

    // testing::Value turns the matcher into a plain bool, so that it can serve as a condition
    // without failing the test.
    RunUntil([&] { return testing::Value(Logs().Errors(), Contains("Cannot get AOT Assembily: late")); });
    RunFor(100ms);
    EXPECT_TRUE(OnTop("LoadingUI/Pro")->ActiveSelf());
    EXPECT_NE(TextOnTop("LoadingUI/ProTxt"), "");
    Server.Mend(late);
    ExpectGameToStart();

    EXPECT_FALSE(OnTop("LoadingUI/Pro")->ActiveSelf());
    // A superset, because the wait for "late" adds errors of its own.
    EXPECT_THAT(
        Logs().Errors(),
        testing::IsSupersetOf({"Bad AOT Assembily: empty", "Load AOT Assembily Fail: junk, mode=SuperSet, ret=BadImage",
                               "Load AOT Assembily Fail: unknown, mode=SuperSet, ret=UnknownModule"}));
    EXPECT_THAT(Infos(), Contains("Load AOT Assembily: late, mode=SuperSet, ret=OK"));
}

// One combination of build kind, setting and addresses, with Loads telling whether the scripts may
// run.
struct Route {
    const char* Name;
    bool IsRelease;
    bool AllowsCleartext;
    /// Which address is neither HTTPS nor loopback: "info", "server", "resource" or none.
    std::string Exposed;
    bool Loads;
};

class StartupByRoute : public Startup, public testing::WithParamInterface<Route> {};

TEST_P(StartupByRoute, ReleaseBuildLoadsScriptsOnlyFromAddressesThatNobodyCanTamperWith) {
    const Route& route = GetParam();
    SetVer(Base::JsonText({{"IsRelease", route.IsRelease}}));
    Support::PatchJson(App / "resources/settings.json",
                       Base::JsonText({{"AllowCleartextScripts", route.AllowsCleartext}}));
    // The patch changes just the file; loading it again brings the setting into the running
    // process.
    Base::Settings::Load(App / "resources/settings.json");
    const std::string scripts = "/res/" + Files.IdOf("Game");
    // This does not match the id of the scripts, so start-up keeps trying and shows a code, which
    // leaves time to change the addresses.
    Server.On(scripts, "not yet");
    StartUp();

    // Tests reach nothing but loopback, so the address is changed once it has been used.
    RunUntil([] { return SysConst::InitInfo && ShownCode() != 0; });
    // What stands before '@' is user information, so the host here is example.org although the
    // text begins like a loopback address. A check that compared the beginning of the text would
    // take it for loopback.
    const std::string exposed = "http://127.0.0.1:80@example.org/";
    // The values used for addresses that are not exposed cover HTTPS, localhost and the IPv6
    // loopback, so "AllSafe" also shows that all three are accepted.
    SysConst::Ver.InitURL = route.Exposed == "info" ? exposed : "https://example.org/init";
    SysConst::GameServerAddr = route.Exposed == "server" ? exposed : "http://localhost:1/";
    SysConst::InitInfo->resource = route.Exposed == "resource" ? exposed : "http://[::1]/";
    // Mended last, so that the scripts become loadable with the changed addresses already in
    // place.
    Server.Mend(scripts);

    if (route.Loads) {
        ExpectGameToStart();
    } else {
        EXPECT_THAT(PointsUpTo("load_script.error ").back(), HasSubstr(exposed));
        EXPECT_THAT(Logs().Errors(), Contains(HasSubstr("AllowCleartextScripts")));
        EXPECT_EQ(ShownCode(), 1006);
        EXPECT_EQ(Base::Module::Find("TestCore"), nullptr);
    }
}

// The same exposed resource address is refused in a release build, but accepted there with the
// setting and in a develop build without it.
INSTANTIATE_TEST_SUITE_P(, StartupByRoute,
                         testing::Values(Route{"AllSafe", true, false, "", true},
                                         Route{"InfoExposed", true, false, "info", false},
                                         Route{"ServerExposed", true, false, "server", false},
                                         Route{"ResourcesExposed", true, false, "resource", false},
                                         Route{"AllowedBySetting", true, true, "resource", true},
                                         Route{"DevelopBuild", false, false, "resource", true}),
                         [](const auto& info) { return info.param.Name; });

// Keeps the options of the fixture and changes the device profile alone.
class StartupInEditor : public Startup {
    void Configure(Host::PlayerOptions& options) override {
        Startup::Configure(options);
        options.Device.Profile = Host::Profile::Editor;
    }
};

TEST_F(StartupInEditor, TakesLocalBundlesAndTheScriptsThatAreLoadedAlready) {
    const auto output = App.parent_path().parent_path() / "ZemloxRes/output/win";
    Support::PutFile(output / "assets.json", R"([{"name": "local", "deps": [], "assets": []}])");
    Support::PutFile(output / "local.assetbundle", "");
    // The handle is not closed, so the module stays in the process for start-up to find.
    ASSERT_NE(::dlopen(ScriptFile("linked/libAssembly-TestGame.so").c_str(), RTLD_NOW), nullptr);
    StartUp();
    SysConst::LocalRes = true;
    ExpectGameToStart();

    EXPECT_THAT(Infos(), Contains("Load Assembly-TestGame in Editor"));
    // No file was asked of the server: bundles came from the output folder and scripts from the
    // process.
    EXPECT_THAT(Server.Journal("file "), IsEmpty());
    EXPECT_TRUE(equivalent(output / "local.assetbundle", AssetBundleStore::FindAssetBundleFile("local")));
}

TEST_F(StartupInEditor, SaysSoIfTheScriptsAreNotLoaded) {
    StartUp();
    RunUntil([&] { return !Logs().Errors().empty(); });
    EXPECT_THAT(Logs().Errors(), ElementsAre("Cannot find assembly : Assembly-TestGame"));
}

} // namespace
} // namespace Velk::Zemlox
