/*
 * Takes start-up through its steps on the device and on the server, and checks that each failure
 * shows its own code, is tried again and can be recovered from. The common course is to spoil one
 * thing, call StartUp, wait for the code, put the thing right and expect the game to start. Codes
 * follow the order of the steps, so a test for a late step needs the earlier ones to succeed.
 * Faults come from the disk through FileFaults, from the server through Server.On, and from
 * published files with unfit content.
 */
#include "Base/Json.h"
#include "Base/Settings.h"
#include "Host/Ui/Canvas.h"
#include "StartupTest.h"
#include "Support/FileFaults/FileFaults.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "VelkEngine/Core/GameTime.h"
#include "VelkEngine/Net/PacketBody.h"
#include "VelkLite/Utils/PersistUtils.h"
#include "Zemlox/Sys/GameClient.h"

namespace Velk::Zemlox {
namespace {

namespace fs = std::filesystem;

// Encodes the text with the client's own keys, so the answer passes as a packet and what fails is
// the text inside.
std::string packetWith(std::string_view text) {
    const GameDataPacket packet{.Code = 1, .Data = Base::ToBytes(text)};
    return PacketBody::Encode(&packet, SysConst::Keys());
}

TEST_F(Startup, ReachesTheGameAndReportsEachStep) {
    StartUp();
    EXPECT_TRUE(OnTop("LoadingUI"));
    ExpectGameToStart();

    EXPECT_THAT(PointsUpTo("load_script"),
                ElementsAre("startup", "list.ok", "assets.ok", "load_aot.start", "load_aot.end", "load_script.ok"));
    EXPECT_THAT(Logs().Errors(), IsEmpty());
    EXPECT_THAT(SysConst::UCID, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(SysConst::GameServerAddr, Server.Url());
    EXPECT_EQ(AssetBundleStore::AssetBundlesEnumerator().at(0).first, "shop");

    // The order of the members and the kind of each are what the server relies on.
    const auto request = Base::ParseJson(Server.Journal("request 1 ").at(0));
    // Writes each member as its name and a mark for its kind: "ver" as a string gives "ver ",
    // "runs" as a number "runs# ", and "isRelease" as a boolean "isRelease? ".
    std::string shape;
    for (const auto& [name, value] : request.items()) {
        shape += name + (value.is_string() ? " " : value.is_number() ? "# " : "? ");
    }
    EXPECT_EQ(shape, "request# ver buildVer# verName gameId target isRelease? ucid runs# lang region deviceId "
                     "operatingSystem deviceName deviceModel deviceType memorySize graphicsType graphicsName "
                     "graphicsMemorySize# graphicsId# screen ");
    EXPECT_EQ(request["lang"], "English");
    EXPECT_EQ(request["screen"], "540,960,160");
}

TEST_F(Startup, BuildsTheLayersAndAppliesStoredSettings) {
    // Stored before StartUp, so the muted player below shows that the setting was read. Sound is
    // left alone and stays on.
    SysConst::SetIsMusic(false);
    // A wider shape than the 540 by 960 of the test above: 0.75 against 0.5625 of the height. The
    // scaler is expected at 1 for it.
    Host::Screen::Resize({1536, 2048});
    StartUp();
    RunUntil([] { return SysConst::Runs == 1; });

    EXPECT_TRUE(SysConst::MusicPlayer->Mute());
    EXPECT_FALSE(SysConst::SoundPlayer->Mute());
    EXPECT_EQ(SysConst::Props()->GetString("vibrate"), "True");
    EXPECT_EQ(SysConst::CanvasGo->GetComponent<Host::CanvasScaler>()->MatchWidthOrHeight, 1);
    EXPECT_EQ(SysConst::UITipsLayer->GetComponent<Host::Canvas>()->SortingOrder, 100);
    std::vector<std::string> layers;
    for (const auto& layer : SysConst::CanvasGo->GetTransform()->Children()) {
        layers.push_back(layer->GetScenode()->Name());
    }
    EXPECT_THAT(layers, ElementsAre("scene_ui_layer", "effect0layer", "dialog_layer", "tips_layer", "loading_layer",
                                    "guide_layer", "top_layer"));
}

TEST_F(Startup, WaitsForAUsableDataFolderSayingSoOnceAndThenForANetwork) {
    const fs::path sys = Host::Device::DataDir() / "sys";
    // A file stands where the folder has to be, so the folder cannot be made until the file is
    // removed.
    Support::PutFile(sys, "in the way");
    StartUp();
    Host::Device::SetNetworkReachable(false);
    // Both the folder and the network fail now, and the folder's code shows, because that step
    // comes first.
    EXPECT_EQ(WaitForCode(), 1001);
    RunFor(1s);
    EXPECT_THAT(Infos(), Contains(StartsWith("Save data path : ")).Times(1));
    EXPECT_THAT(Logs().Errors(), Contains(StartsWith("Cannot use the system data : ")).Times(1));

    fs::remove(sys);
    RunUntil([] { return ShownCode() == 1002; });
    EXPECT_THAT(Server.Requests(), IsEmpty());

    Host::Device::SetNetworkReachable(true);
    ExpectGameToStart();
    // The failed tries before this did not count as runs.
    EXPECT_EQ(SysConst::Runs, 1);
}

TEST_F(Startup, WaitsForADeviceIdentityThatTheDiskFailsToGiveAndSaysSoOnce) {
    const std::string ucid = "0123456789abcdef0123456789abcdef";
    const fs::path sys = Host::Device::DataDir() / "sys";
    fs::create_directories(sys);
    // Stored in advance, so that a good identity exists which start-up cannot read for a while.
    ASSERT_TRUE(Tech::Velk::Utils::PersistUtils::WriteDataFile(sys.native(), "ucid", ucid, SysConst::SysDataKey()));
    {
        // The function returns the error for an operation, or 0 to let it pass. Just reading
        // "ucid" fails, so the folder itself still proves usable. The faults end with this block.
        const Support::FileFaults faults(sys, [](auto operation, const fs::path& file) {
            return operation == "read" && file.filename() == "ucid" ? EIO : 0;
        });
        StartUp();
        EXPECT_EQ(WaitForCode(), 1001);
        RunFor(2s);
    }
    ExpectGameToStart();
    // A read that fails must not be taken for a missing identity, or a new one would replace the
    // stored one.
    EXPECT_EQ(SysConst::UCID, ucid);
    EXPECT_THAT(Logs().Errors(), Contains(StartsWith("Read data file error : ")).Times(1));
    EXPECT_THAT(Logs().Errors(), Contains(StartsWith("Cannot use the system data : ")).Times(1));
    // Repeats of the same failure go to the debug level, which keeps the error log at one line
    // while the tries go on.
    EXPECT_THAT(Logs().Messages(VelkLogType::Debug),
                Contains(StartsWith("Read data file error : ")).Times(testing::Ge(5)));
    EXPECT_THAT(Infos(), Contains(HasSubstr("reads again")));
    EXPECT_THAT(Infos(), Contains("The system data can be used again"));
}

/// Each of the steps of replacing a file, failing once for the new identity.
class StartupWithIdentityFault : public Startup, public testing::WithParamInterface<const char*> {};

TEST_P(StartupWithIdentityFault, IsAFailedTrialAndTheIdentitySentIsTheOneOnTheDisk) {
    const fs::path sys = Host::Device::DataDir() / "sys";
    const std::string step = GetParam();
    {
        // The folder's trial file goes first; the identity is the next file to be written.
        bool isTrialDone = false;
        bool hasFailed = false;
        // The fault waits until the trial file is removed; otherwise it would hit the check of the
        // folder and not the writing of the identity.
        const Support::FileFaults once(sys, [&](std::string_view operation, const fs::path& file) {
            if (operation == "remove" && file.filename() == ".~trial") {
                isTrialDone = true;
            }
            // A rename has to be one to "ucid"; for "write" and "sync" any file will do, as the
            // next one written belongs to the identity.
            const bool isUcid = operation != "rename" || file.filename() == "ucid";
            // The exchange stands last so that it runs when all else holds. It yields false the
            // first time, which gives EIO, and true from then on, which gives 0.
            return isTrialDone && operation == step && isUcid && !std::exchange(hasFailed, true) ? EIO : 0;
        });
        StartUp();
        EXPECT_EQ(WaitForCode(), 1001);
    }
    ExpectGameToStart();
    // Disk, memory and request must agree: an identity whose storing failed must not be the one
    // that was sent.
    const auto stored = Tech::Velk::Utils::PersistUtils::ReadDataFile(sys.native(), "ucid", SysConst::SysDataKey());
    EXPECT_EQ(stored, SysConst::UCID);
    EXPECT_EQ(Base::ParseJson(Server.Journal("request 1 ").at(0))["ucid"], SysConst::UCID);
    EXPECT_EQ(SysConst::Runs, 1);
}

INSTANTIATE_TEST_SUITE_P(, StartupWithIdentityFault, testing::Values("write", "sync", "rename"));

// The text logged for a body that passes `limit`, for comparison with the error lines.
std::string TooLong(std::size_t limit) {
    return Base::Format("error=The body is longer than {0} bytes, the most that is read", limit);
}

struct BadAnswer {
    const char* Name;
    /// A path, or the name of a resource.
    std::string Target;
    Support::HttpReply Reply;
    int Code;
    // If set, the test wraps the body with packetWith first, so that it decodes and fails on its
    // content.
    bool IsInPacket = false;
    /// Text found in an error line that it causes.
    std::string Error = {};
};

/// Answers that start-up reads are held to limits small enough to pass in a test.
void limitAnswers(const fs::path& settings) {
    Support::PatchJson(settings, Base::JsonText({{"MaxStartupAnswerBytes", 1024}, {"MaxPacketBytes", 16 * 1024}}));
    Base::Settings::Load(settings);
}

class StartupWithBadAnswer : public Startup, public testing::WithParamInterface<BadAnswer> {
protected:
    // Done on construction, so the limits hold before a test calls StartUp.
    StartupWithBadAnswer() { limitAnswers(App / "resources/settings.json"); }
};

TEST_P(StartupWithBadAnswer, ShowsItsCodeAsksAgainCalmlyAndRecovers) {
    BadAnswer bad = GetParam();
    const std::string path = bad.Target.starts_with('/') ? bad.Target : "/res/" + Files.IdOf(bad.Target);
    if (bad.IsInPacket) {
        bad.Reply.Body = packetWith(bad.Reply.Body);
    }
    Server.On(path, bad.Reply);
    StartUp();
    ASSERT_EQ(WaitForCode(), bad.Code);

    const std::size_t asked = Server.Count(path);
    const Base::Duration since = Base::Clock::Now();
    // Three more requests must take 400 ms or longer, about 133 ms each on average, so a loop
    // without a wait between tries would fail here.
    RunUntil([&] { return Server.Count(path) >= asked + 3; });
    EXPECT_GE(Base::Clock::Now() - since, 400ms);
    // The code stays while the tries go on.
    EXPECT_EQ(ShownCode(), bad.Code);
    if (!bad.Error.empty()) {
        EXPECT_THAT(Logs().Errors(), Contains(HasSubstr(bad.Error)));
    }

    Server.Mend(path);
    ExpectGameToStart();
}

// Each row is one answer and the code of the step that reads it. The bodies that are too long pass
// their limits: 1025 bytes against 1024, and 102400 against both others. For the packet, (16384 +
// 24 + 2) / 3 * 4 is 21880, and 1 and 65536 more make 87417; for the list, 16384 + 65536 is 81920.
// The rows with "file:" addresses are valid JSON and are refused because they offer no web
// address.
INSTANTIATE_TEST_SUITE_P(
    , StartupWithBadAnswer,
    testing::ValuesIn(std::vector<BadAnswer>{
        {"InfoFails", "/init", {.Status = 500}, 1003},
        {"InfoIsJunk", "/init", {.Body = "<html>"}, 1003},
        {"InfoHasNoServers", "/init", {.Body = R"({"servers": []})"}, 1003},
        {"InfoHasNoWebServer", "/init", {.Body = R"({"servers": ["file:///dev/", "/dev/"]})"}, 1003},
        {"TimeIsJunk", "/timestamp", {.Body = "noon"}, 1004},
        {"RequestFails", "/packet", {.Status = 503}, 1007},
        {"AnswerIsNoPacket", "/packet", {.Body = "<html>"}, 1007},
        {"AnswerIsNoJson", "/packet", {.Body = "{"}, 1007, true},
        {"AnswerHasNoVersion", "/packet", {.Body = R"({"version": 0})"}, 1007, true},
        {"AnswerHasNoWebResources",
         "/packet",
         {.Body = R"({"version": 1, "resource": "file:///dev/zero/"})"},
         1007,
         true,
         "file:///dev/zero/"},
        {"ListIsMissing", "/res/list.dev.1", {.Status = 404}, 1008},
        {"ListIsAPortalsPage", "/res/list.dev.1", {.Body = "<html>Please log in</html>"}, 1008},
        {"IndexIsWrong", "assets.json", {.Body = "other content"}, 1009},
        {"ScriptsAreMissing", "Game", {.Status = 404}, 1006},
        {"ScriptsAreWrong", "Game", {.Body = "other content"}, 1006},
        // Past the limits of `limitAnswers`; the list's package has 64 KiB more, and a packet's
        // reply as much for its text beside the Base64 of the packet.
        {"InfoIsTooLong", "/init", {.Body = std::string(1025, ' ')}, 1003, false, TooLong(1024)},
        {"TimeIsTooLong", "/timestamp", {.Body = std::string(1025, '7')}, 1004, false, TooLong(1024)},
        {"AnswerIsTooLong",
         "/packet",
         {.Body = std::string(100 << 10, 'A')},
         1007,
         false,
         TooLong((16 * 1024 + 24 + 2) / 3 * 4 + 1 + (64 << 10))},
        {"ListIsTooLong",
         "/res/list.dev.1",
         {.Body = std::string(100 << 10, 'x')},
         1008,
         false,
         TooLong(16 * 1024 + (64 << 10))},
    }),
    [](const auto& info) { return info.param.Name; });

TEST_F(Startup, ListThatUnpacksButDoesNotParseIsNotKept) {
    // A sound package around broken JSON. Had it been kept after unpacking, the mended list would
    // not be fetched and the game would not start.
    Server.On("/res/list.dev.1", PackageOf({"[{]"}));
    StartUp();
    EXPECT_EQ(WaitForCode(), 1008);
    Server.Mend("/res/list.dev.1");
    ExpectGameToStart();
}

TEST_F(Startup, ListThatCannotLeadToTheGameIsNotKeptForTheNextStart) {
    // An empty list parses, so the failure moves on to the index, with code 1009 in place of 1008.
    Server.On("/res/list.dev.1", PackageOf({"[]"}));
    StartUp();
    EXPECT_EQ(WaitForCode(), 1009);
    // is_empty throws if the folder is missing, so this also needs web_cache to have been made.
    EXPECT_TRUE(fs::is_empty(Host::Device::DataDir() / "web_cache"));
}

TEST_F(Startup, OnlyTheFirstRequestIsSentAgainWhenItsConnectionHangs) {
    Server.On("/packet", {.IsCutOff = true});
    StartUp();
    RunUntil([&] { return Server.Count("/packet") > 0; });
    // The first request has a time limit for each attempt, so a hanging connection is given up and
    // the request sent again. Once the game starts the limit is off, as the last line checks.
    EXPECT_GT(SysConst::GameClient->AttemptTimeout, 0);
    Server.Mend("/packet");
    ExpectGameToStart();
    EXPECT_LE(SysConst::GameClient->AttemptTimeout, 0);
}

// In these two every try fails at once, so that only the wait between tries lets the frames go on.

TEST_F(Startup, ListWithoutTheIndexShowsItsCodeAndFramesGoOn) {
    Server.On("/res/list.dev.1", PackageOf({"[]"}));
    StartUp();
    EXPECT_EQ(WaitForCode(), 1009);
    // Drops the errors up to here, so that the five below belong to one second, about one try
    // every 200 ms.
    Logs().Clear();
    RunFor(1s);
    EXPECT_THAT(Logs().Errors(), testing::SizeIs(5));
}

TEST_F(Startup, ListWithoutTheScriptsShowsItsCodeAndFramesGoOn) {
    // Names the index with its true id and nothing else, so start-up passes the index and stops at
    // the scripts.
    Server.On("/res/list.dev.1",
              PackageOf({R"([{"name": "assets.json", "id": ")" + Files.IdOf("assets.json") + "\"}]"}));
    StartUp();
    EXPECT_EQ(WaitForCode(), 1006);
    Logs().Clear();
    RunFor(1s);
    EXPECT_THAT(Logs().Errors(), testing::SizeIs(5));
}

TEST_F(Startup, IndexThatIsNoIndexShowsItsCode) {
    // Valid JSON, but an object where the index has to be an array; its id matches, as it is
    // published like any other file.
    Files.Put("assets.json", PackageOf({"{}"}));
    Files.Publish();
    StartUp();
    EXPECT_EQ(WaitForCode(), 1009);
}

TEST_F(Startup, IndexThatUnpacksPastTheEntryLimitShowsItsCodeAndIsTriedAgain) {
    Support::PatchJson(App / "resources/settings.json", Base::JsonText({{"MaxZipEntryBytes", 16 * 1024}}));
    Base::Settings::Load(App / "resources/settings.json");
    // The blanks leave it a valid empty array, so size alone is at fault: 20482 bytes unpacked
    // against a limit of 16384.
    Files.Put("assets.json", PackageOf({"[" + std::string(20 * 1024, ' ') + "]"}));
    Files.Publish();
    StartUp();
    EXPECT_EQ(WaitForCode(), 1009);
    EXPECT_THAT(Logs().Errors(), Contains("Read zip file error : 1"));
    // Cleared so that the next such line has to come from a new try.
    Logs().Clear();
    RunUntil([&] { return testing::Value(Logs().Errors(), Contains("Read zip file error : 1")); });
    EXPECT_EQ(ShownCode(), 1009);
}

// No hash vouches for the list, and so it is held to what a packet may carry; the index matched its id.
TEST_F(Startup, ListIsHeldToThePacketLimitAndWhatMatchedItsIdIsNot) {
    limitAnswers(App / "resources/settings.json");
    // 20 KiB of blanks pass the packet limit of 16 KiB without changing what the JSON means.
    const std::string past = std::string(20 * 1024, ' ');
    // The index stays this long to the end, so the game starting shows that the limit is not
    // applied to it.
    Files.Put("assets.json", PackageOf({R"([{"name": "shop", "deps": [], "assets": ["coin"]}])" + past}));
    Files.Publish();
    const std::string list = "/res/" + Files.ListName();
    Server.On(list, PackageOf({"[" + past + "]"}));
    StartUp();
    EXPECT_EQ(WaitForCode(), 1008);
    EXPECT_THAT(Logs().Errors(), Contains("Read zip file error : 1"));
    Server.Mend(list);
    ExpectGameToStart();
}

TEST_F(Startup, FirstServerToTellTheTimeWinsAndALaterOneChangesNothing) {
    Support::HttpServer slow;
    slow.On("/timestamp", "1000");
    // Requests are counted but left unanswered until Release.
    slow.Hold();
    Server.On("/init", Base::JsonText({{"servers", Base::Json::array({slow.Url(), Server.Url()})}}));
    Server.On("/timestamp", "2000000000000");
    StartUp();
    // Waits until the fast server has been chosen and the slow one has been asked, so that the
    // answer released next is sure to come late.
    RunUntil([&] { return !SysConst::GameServerAddr.empty() && slow.Count("/timestamp") == 1; });
    slow.Release();
    ExpectGameToStart();

    EXPECT_EQ(SysConst::GameServerAddr, Server.Url());
    // Had the late "1000" been applied, the time would lie seconds after the epoch.
    EXPECT_GE(GameTime::GetMSTimeStamp(), 2'000'000'000'000);
    EXPECT_EQ(slow.Requests().at(0).Query.at("u"), SysConst::UCID);
}

TEST_F(Startup, TimeThatIsANumberButOfNoUseIsAskedForAgainWithoutAnError) {
    // "0" reads as a number, so it does not count as junk with code 1004, but it is no usable time
    // either.
    Server.On("/timestamp", "0");
    StartUp();
    RunUntil([] { return Base::Clock::Now() > 12s; });
    EXPECT_EQ(ShownCode(), 0);
    // No server is chosen without a usable time, even after 12 seconds.
    EXPECT_EQ(SysConst::GameServerAddr, "");
    Server.Mend("/timestamp");
    ExpectGameToStart();
}

} // namespace
} // namespace Velk::Zemlox
