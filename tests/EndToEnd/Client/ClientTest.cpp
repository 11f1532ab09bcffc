#include "Base/Json.h"
#include "Support/Paths.h"
#include "Support/Programs.h"
#include "Support/UnhandledErrors.h"
#include "Zemlox/Scenes/StartupStates/Package.h"

#include <gmock/gmock.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;
using Support::ClientProcess;
using Support::PutFile;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Client : public testing::Test {
protected:
    /// Starts the client, lets it reach the game without an error, and quits it. Gives its first request.
    Base::Json Play() {
        ClientProcess client(App, Data);
        client.WaitForLine(ClientProcess::GameStarted);
        client.WaitForLine(ClientProcess::SceneStarted);
        EXPECT_EQ(client.Terminate(), 0);
        EXPECT_THAT(client.Lines("[ERROR]"), IsEmpty());
        EXPECT_THAT(client.Lines("dev-client-key"), IsEmpty());

        const std::string request = Server.WaitForLine("request 1 ");
        return Base::ParseJson(request.substr(request.find('{')));
    }

    /// Ends the server, so that its output is complete, and names the files that it served after request 1 of the
    /// given start.
    std::vector<std::string> FilesServedInStart(int number) {
        Server.Terminate();
        std::vector<std::string> files;
        int start = 0;
        for (const std::string& line : Server.Lines()) {
            start += line.starts_with("request 1 ") ? 1 : 0;
            if (start == number && line.starts_with("file ")) {
                files.push_back(line.substr(line.find(' ') + 1));
            }
        }
        return files;
    }

    Support::Site Site = Support::SampleSite();
    Support::ServerProcess Server{Site};
    const fs::path App = Support::CopyApp(Server.Url("init"));
    const fs::path Data = Support::NewTempDir() / "data";
};

TEST_F(Client, FirstStartDownloadsTheGameAndTheSecondNothing) {
    const Base::Json first = Play();
    const Base::Json second = Play();

    EXPECT_THAT(first["ucid"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(second["ucid"], first["ucid"]);
    EXPECT_EQ(first["runs"], 1);
    EXPECT_EQ(second["runs"], 2);
    EXPECT_THAT(FilesServedInStart(1), testing::IsSupersetOf({Site.ListName(), Site.IdOf("assets.json"),
                                                              Site.IdOf("Game"), Site.IdOf("valley.assetbundle")}));
    EXPECT_THAT(FilesServedInStart(2), IsEmpty());
}

TEST_F(Client, NewResourceVersionDownloadsOnlyWhatChanged) {
    Play();
    const Velk::Zemlox::Scenes::StartupStates::Package index(
        Base::ReadAllBytes(Site.Folder() / Site.IdOf("assets.json")));
    Site.Put("assets.json", Support::PackageOf({index.Text() + "\n"}));
    Site.Publish();
    Play();

    EXPECT_THAT(FilesServedInStart(2), ElementsAre(Site.ListName(), Site.IdOf("assets.json")));
}

TEST_F(Client, EachObstacleShowsItsCodeUntilItIsRemoved) {
    const auto replace = [](const fs::path& file, std::string_view content) {
        Base::ReplaceFile(file, Base::AsBytes(content));
    };
    // The static information comes from a file of the site here, so that it can be spoilt like the others.
    Support::PatchJson(App / "resources/ver.json", Base::JsonText({{"InitURL", Server.Url("res/info")}}));
    const fs::path info = Site.Folder() / "info";
    const fs::path list = Site.Folder() / Site.ListName();
    const fs::path index = Site.Folder() / Site.IdOf("assets.json");
    const fs::path scripts = Site.Folder() / Site.IdOf("Game");
    replace(info, Base::JsonText({{"servers", Base::Json::array({Server.Url()})}}));

    std::map<fs::path, std::string> proper;
    for (const fs::path& file : {info, list, index, scripts}) {
        proper[file] = Base::ReadAllText(file);
        replace(file, "<html>");
    }
    fs::remove(list);
    PutFile(Data, "a file where the folder should be");

    ClientProcess client(App, Data);
    EXPECT_EQ(client.WaitForErrorCode(), 1001);
    fs::remove(Data);
    EXPECT_EQ(client.WaitForErrorCode(), 1003);
    replace(info, proper[info]);
    EXPECT_EQ(client.WaitForErrorCode(), 1007);
    replace(list, "<html>");
    EXPECT_EQ(client.WaitForErrorCode(), 1008);
    EXPECT_THAT(Server.WaitForLine("S06_GetResList error"),
                AllOf(testing::StartsWith("error {"), HasSubstr(R"("runs":1)")));
    replace(list, proper[list]);
    EXPECT_EQ(client.WaitForErrorCode(), 1009);
    replace(index, proper[index]);
    EXPECT_EQ(client.WaitForErrorCode(), 1006);
    replace(scripts, proper[scripts]);

    client.WaitForLine(ClientProcess::GameStarted);
    EXPECT_EQ(client.Terminate(), 0);
}

TEST_F(Client, BadSettingsStopItWithOneLineThatNamesTheFileAndTheMember) {
    const fs::path settings = App / "resources/settings.json";
    const std::string proper = Base::ReadAllText(settings);
    const auto expectRefusal = [&](const std::string& member) {
        ClientProcess client(App, Data);
        EXPECT_EQ(client.Wait(), 1) << member;
        EXPECT_THAT(client.Lines(), ElementsAre(AllOf(HasSubstr("settings.json"), HasSubstr(member))));
    };

    for (const char* changes :
         {R"({"SysDataKey": "not hex"})", R"({"ServerKey": null})", R"({"Keys": []})", R"({"AssetBundleKey": ""})",
          R"({"OrderKeys": [""]})", R"({"AllowCleartextScripts": "no"})"}) {
        PutFile(settings, proper);
        Support::PatchJson(settings, changes);
        expectRefusal(Base::ParseJson(changes).begin().key());
    }
    PutFile(settings, "{");
    expectRefusal("");
    fs::remove(settings);
    expectRefusal("");
    // Not waited on: a pipe nobody writes, a device without end.
    for (const Support::NonFile kind : Support::AllNonFiles) {
        Support::PutNonFile(settings, kind);
        expectRefusal("");
    }
}

TEST_F(Client, SignalAsSoonAsItIsCaughtIsANormalQuit) {
    // The handler is set first thing, so the signal comes while the client is still starting.
    ClientProcess client(App, Data);
    client.WaitUntilCatching(SIGTERM);
    EXPECT_EQ(client.Terminate(), 0);
}

TEST_F(Client, SignalInAnyStateIsANormalQuit) {
    for (const char* moment : {"Runs : ", "/timestamp", "[OP][1]", "list.dev.", "load_aot.start", "load_script.ok"}) {
        ClientProcess client(App, Support::NewTempDir());
        client.WaitForLine(moment);
        EXPECT_EQ(client.Terminate(), 0) << moment;
    }
}

TEST_F(Client, QuitsAfterItsTimeWithAScreenshotEvenIfTheServerNeverAnswers) {
    Server.Signal(SIGSTOP);
    const fs::path picture = Support::NewTempDir() / "last.png";
    ClientProcess client(App, Data, {"--quit-after", "0.5", "--screenshot", picture});
    EXPECT_EQ(client.Wait(), 0);
    EXPECT_THAT(Base::ReadAllText(picture), testing::StartsWith("\x89PNG"));
}

TEST(ChildProcess, SanitizersReportFailsTheTestWhateverTheExitCode) {
    Support::UnhandledErrors failures;
    EXPECT_EQ(Support::ChildProcess({"/bin/echo", "WARNING: ThreadSanitizer: data race"}).Wait(), 0);
    EXPECT_THAT(failures.Messages, ElementsAre(HasSubstr("data race")));
}

} // namespace
