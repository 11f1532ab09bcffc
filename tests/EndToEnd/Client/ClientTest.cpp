#include "Base/Json.h"
#include "Support/Paths.h"
#include "Support/Programs.h"
#include "Support/UnhandledErrors.h"
#include "Zemlox/Scenes/StartupStates/Package.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>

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

/// An X display that takes a connection and never answers it, so that a client which looks for a display waits there
/// until it is gone. In the abstract namespace, where the X library looks first, so that it leaves no file behind.
class SilentDisplay {
public:
    SilentDisplay() : listener_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        for (number_ = 5000 + ::getpid() % 5000;; ++number_) {
            sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
            const std::string name = Base::Format("/tmp/.X11-unix/X{0}", number_);
            std::ranges::copy(name, address.sun_path + 1);
            const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            if (::bind(listener_.Number(), reinterpret_cast<const sockaddr*>(&address), size) == 0) {
                break;
            }
            if (errno != EADDRINUSE) {
                throw Base::IOError::FromErrno("Cannot make a display");
            }
        }
        if (::listen(listener_.Number(), 1) != 0) {
            throw Base::IOError::FromErrno("Cannot make a display");
        }
    }

    /// What DISPLAY names it by.
    std::string Name() const { return Base::Format(":{0}", number_); }

    /// Waits until a client has connected and sent its request, to which it then waits for the answer. False if
    /// none came within a minute. Until then, going away would find the client writing, and end it by SIGPIPE.
    [[nodiscard]] bool TakeClient() {
        if (!isReadable(listener_)) {
            return false;
        }
        client_ = Base::FileDescriptor(::accept4(listener_.Number(), nullptr, nullptr, SOCK_CLOEXEC));
        std::array<char, 256> request{};
        return client_ && isReadable(client_) && ::read(client_.Number(), request.data(), request.size()) > 0;
    }

    /// Goes away: the client that waits is refused.
    void End() {
        client_ = Base::FileDescriptor();
        listener_ = Base::FileDescriptor();
    }

private:
    static bool isReadable(const Base::FileDescriptor& socket) {
        pollfd waiting{.fd = socket.Number(), .events = POLLIN, .revents = 0};
        return ::poll(&waiting, 1, 60'000) == 1;
    }

    Base::FileDescriptor listener_;
    Base::FileDescriptor client_;
    int number_ = 0;
};

TEST_F(Client, SignalBeforeTheFirstFrameIsANormalQuit) {
    // Looking for a display that never answers holds the client at its beginning, after it has read its settings
    // and before its first frame. Once the display is gone, it goes on headless.
    SilentDisplay display;
    ::setenv("DISPLAY", display.Name().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    // The message bus library that SDL loads as its video starts keeps some memory for good, which the leak checker of
    // a sanitized build would report whenever there is no display.
    const fs::path leaks = Support::NewTempDir() / "leaks";
    PutFile(leaks, "leak:libdbus-1.so\n");
    ::setenv("LSAN_OPTIONS", ("suppressions=" + leaks.native() + ":print_suppressions=0").c_str(), 1);
    Support::ChildProcess client(
        {Support::BuildDir() / "bin/zemlox", "--language", "English", "--app-dir", App, "--data-dir", Data});
    ASSERT_TRUE(display.TakeClient());
    client.Signal(SIGTERM);
    display.End();
    EXPECT_EQ(client.Wait(), 0);
    EXPECT_THAT(client.Lines("There is no display"), testing::SizeIs(1));
    // The first of the start-up states, which begins with the first frame.
    EXPECT_THAT(client.Lines("Save data path"), IsEmpty());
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
