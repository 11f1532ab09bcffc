/*
 * Runs a copy of the real scripts/run as a child process and judges it by its exit code, its
 * output and the files it leaves. The fixture lays out a temporary checkout in which the build is
 * a stub, so a test can tell whether the run got as far as building. A listening socket held by
 * the test process plays the part of another run that has the port. Its lifetime decides whether
 * the port is taken before the script starts or only while it builds.
 */
#include "Support/Paths.h"
#include "Support/Programs.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using Support::ChildProcess;
using testing::IsEmpty;
using testing::Not;

/// A port of the loopback address on which this process listens while it lives: `number`, or else a free one.
class BusyPort {
public:
    explicit BusyPort(const std::string& number = "0") : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(std::stoi(number))),
                            .sin_addr = {htonl(INADDR_LOOPBACK)},
                            .sin_zero = {}};
        socklen_t size = sizeof address;
        // The order matters: with port 0 the system picks the number in bind, and getsockname then
        // writes it back into `address`, from which `Number` is read. The chain stops at the first
        // call that fails.
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(socket_, 1) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("Cannot listen on the loopback address");
        }
        Number = std::to_string(ntohs(address.sin_port));
    }
    // Closing gives the port back, so its number can be used again once the object is gone.
    ~BusyPort() { ::close(socket_); }

    // A copy would close the same descriptor a second time.
    BusyPort(const BusyPort&) = delete;
    BusyPort& operator=(const BusyPort&) = delete;

    std::string Number;

private:
    int socket_;
};

/// scripts/run in a checkout of its own, whose build step only notes that it ran, and whose programs and sample game
/// are those of this build.
class RunScript : public testing::Test {
protected:
    RunScript() {
        fs::create_directories(Root / "scripts");
        fs::copy_file(Support::SourceDir() / "scripts/run", Root / "scripts/run");
        // `$0` is the path of the stub itself, so the mark it leaves is `Root / "built"`, which
        // the tests look for.
        Support::PutFile(Root / "scripts/build", "#!/bin/sh\ntouch \"$(dirname \"$0\")/../built\"\n");
        fs::permissions(Root / "scripts/build", fs::perms::owner_exec, fs::perm_options::add);
        // A link and not a copy: anything written through it would land in the source tree, which
        // is what the last test watches for.
        fs::create_directory_symlink(Support::SourceDir() / "app", Root / "app");
        fs::create_directories(Root / "build/release/bin");
        for (const char* program : {"zemlox", "velk-devserver"}) {
            fs::create_symlink(Support::BuildDir() / "bin" / program, Root / "build/release/bin" / program);
        }
        fs::create_directory_symlink(Support::BuildDir() / "site", Root / "build/release/site");
    }

    ChildProcess Run(std::vector<std::string> options) const {
        // `Run({"--help"})` becomes the command `Root/scripts/run --help`. The options are taken
        // by value so that they can be extended and moved on.
        options.insert(options.begin(), Root / "scripts/run");
        return ChildProcess(std::move(options));
    }

    const fs::path Root = Support::NewTempDir() / "checkout";
};

TEST_F(RunScript, HelpNeedsNoBuildAndTellsHowToTakeAnotherPort) {
    ChildProcess run = Run({"--help"});
    EXPECT_EQ(run.Wait(), 0);
    EXPECT_THAT(run.Lines("--port PORT"), Not(IsEmpty()));
    EXPECT_THAT(run.Lines("--headless"), Not(IsEmpty())) << "The client's options follow";
    EXPECT_FALSE(fs::exists(Root / "built"));
}

TEST_F(RunScript, ABusyPortIsNamedBeforeTheBuildWithTheWayToAnotherOneAndItsRunKeepsItsApplication) {
    // Lives until the end of the test, so the port is taken for the whole of the run.
    const BusyPort busy;
    // What the run that holds the port gave its client, which reads from it as long as it runs.
    const fs::path holdersRecord = Root / ("build/release/app-port-" + busy.Number) / "resources/ver.json";
    Support::PutFile(holdersRecord, "the record of the run that holds the port");
    ChildProcess run = Run({"--port", busy.Number, "--headless"});
    EXPECT_EQ(run.Wait(), 1);
    EXPECT_THAT(run.Lines("port " + busy.Number + " is in use"), Not(IsEmpty()));
    EXPECT_THAT(run.Lines("scripts/run --port "), Not(IsEmpty()));
    EXPECT_FALSE(fs::exists(Root / "built"));
    EXPECT_EQ(Base::ReadAllText(holdersRecord), "the record of the run that holds the port");
}

TEST_F(RunScript, APortTakenDuringTheBuildIsNamedWhenTheServerCannotHaveIt) {
    // The temporary is destroyed before the lambda's result is used, which leaves the number of a
    // port that was free a moment ago and is no longer held.
    const std::string port = [] { return BusyPort().Number; }();
    // The build says that it has begun, and then waits until it is let go on.
    const fs::path goOn = Root / "go-on";
    // Opening a FIFO for reading blocks until someone opens it for writing, so the build stub
    // stands still at its `read` without any timed wait.
    ASSERT_EQ(::mkfifo(goOn.c_str(), 0600), 0);
    Support::PutFile(Root / "scripts/build", "#!/bin/sh\necho Building\nread line <'" + goOn.native() + "'\n");
    fs::permissions(Root / "scripts/build", fs::perms::owner_exec, fs::perm_options::add);
    ChildProcess run = Run({"--port", port, "--headless"});
    // The line proves that the script is past its check before the build. Were the port taken
    // earlier, the run would end as in the test above and never reach the server.
    run.WaitForLine("Building");
    const BusyPort busy(port);
    // The temporary stream opens the FIFO, writes the line and closes it within this one
    // statement, which lets the stub end and the run go on to its server.
    std::ofstream(goOn) << "go on\n";
    EXPECT_EQ(run.Wait(), 1);
    EXPECT_THAT(run.Lines("The development server did not start. If its port " + port + " is in use"), Not(IsEmpty()));
    EXPECT_THAT(run.Lines("scripts/run --port "), Not(IsEmpty()));
}

TEST_F(RunScript, ServerAndClientTakeAnotherPortAndNoTrackedFileChanges) {
    const std::string record = Base::ReadAllText(Support::SourceDir() / "app/resources/ver.json");
    const std::string port = [] { return BusyPort().Number; }();
    ChildProcess run =
        Run({"--port", port, "--headless", "--language", "English", "--data-dir", Support::NewTempDir() / "data"});
    // Terminating before this line would end a run that is still starting, and its exit code would
    // say nothing of a running game.
    run.WaitForLine(Support::ClientProcess::GameStarted);
    EXPECT_EQ(run.Terminate(), 0);
    EXPECT_THAT(run.Lines("[ERROR]"), IsEmpty());
    EXPECT_THAT(Base::ReadAllText(Root / ("build/release/devserver-" + port + ".log")),
                testing::HasSubstr("Listening on http://127.0.0.1:" + port + "/"));
    // `app` in the checkout leads to this very file, so a port written into it by the run would
    // show here.
    EXPECT_EQ(Base::ReadAllText(Support::SourceDir() / "app/resources/ver.json"), record);
}

} // namespace
