/*
 * Measures the network code: the memory of a text server whose answers are not read, the framing
 * and encoding of packets, and a large GET beside curl. The program is also its own child: with
 * the single argument "serve" it becomes the text server, prints its port, and prints another line
 * once its connection has ended. The parent waits for the first line before it connects and for
 * the second before it reads the peak memory. Only the GET needs the player and the engine, so
 * they are started after the other measurements.
 */
#include "Base/Settings.h"
#include "Base/Text.h"
#include "Host/Player.h"
#include "Support/ChildProcess.h"
#include "Support/HttpServer.h"
#include "Support/Measure.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Net/GameDataPacket.h"
#include "VelkLite/Net/GameSocketServer.h"
#include "VelkLite/Net/GameTextDataConn.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

namespace Net = Tech::Velk::Net;
using Net::GameDataPacket;

// Times the splitting of one block into its packets, divided by their number. If the cost of a
// packet does not depend on the length of the block, 100,000 packets give the same figure as
// 1,000; framing that moved the remaining bytes after each packet would give a far higher one.
double secondsPerFramedPacket(int count) {
    Base::Bytes block;
    for (int i = 0; i < count; ++i) {
        GameDataPacket{.Code = i, .Data = Base::Bytes(40)}.ToBytes(block);
    }
    const double seconds = Bench::Time([&] {
        // Made anew in each timed run, because the loop reads until no packet is left and would
        // find nothing in a used buffer.
        Tech::Velk::Data::ByteBuffer buffer(block);
        while (auto packet = GameDataPacket::From(buffer)) {
            Bench::DoNotOptimize(packet);
        }
    });
    return seconds / count;
}

void measureEncode() {
    const Tech::Velk::Net::PacketKeys keys(32, Base::Bytes(64, 0x5A));
    Base::Bytes wire = GameDataPacket{.Time = 1, .Data = Base::Bytes(1 << 20)}.ToBytes();
    // As long as the whole packet, header included, so that memcpy and Encode cover the same
    // number of bytes.
    Base::Bytes copy(wire.size());
    // Makes the compiler assume that the copy is read elsewhere, so that it cannot drop the
    // memcpy.
    Bench::DoNotOptimize(copy.data());
    Bench::ReportRatio("Encode, 1 MiB", Bench::Time([&] { GameDataPacket::Encode(wire, keys); }), "memcpy",
                       Bench::Time([&] { std::memcpy(copy.data(), wire.data(), wire.size()); }), 4);
}

// Drives the download to its end on this thread, running a frame every sixtieth of a second and
// giving the time between frames to the main loop. The due time starts at zero, so the first frame
// runs at once.
void getWhileFramesRun(const std::string& url) {
    const auto task = Tech::Velk::Orvan::Utils::WebUtils::Get(url);
    for (Base::Duration nextFrame{}; !task.IsDone();) {
        if (Base::Clock::Now() >= nextFrame) {
            // Set before the frame runs, so that the frame's own time counts towards the interval:
            // after a frame of 4 ms, about 12.7 ms are left for the main loop.
            nextFrame = Base::Clock::Now() + Base::FromSeconds(1.0 / 60);
            Host::Player::RunFrame();
        }
        Base::MainLoop::RunSome(nextFrame - Base::Clock::Now());
    }
}

void measureGet(const std::filesystem::path& folder) {
    Support::HttpServer server;
    // Each body is made before the clock starts, so that the server does nothing but send it.
    const auto bestOfThree = [&](const std::function<void()>& download) {
        double best = 1e9;
        for (int round = 0; round < 3; ++round) {
            const auto body = std::make_shared<std::string>(256 << 20, 'x');
            // The string is moved into the reply, so that 256 MiB are not copied while the clock
            // runs. A body can therefore be served only once, which is why each round makes its
            // own.
            server.On("/", [body](const auto&) { return Support::HttpReply{.Body = std::move(*body)}; });
            // The shortest round is kept, since other load on the machine can only make a round
            // longer.
            best = std::min(best, Bench::TimeOnce(download));
        }
        return best;
    };
    // With -f an HTTP error gives a failing exit status, and --noproxy keeps the request from
    // going through a proxy.
    const std::string curl = Base::Format("curl -sf --noproxy '*' -o '{0}' {1}", folder / "body", server.Url());
    const double baseline = bestOfThree([&] {
        if (std::system(curl.c_str()) != 0) {
            throw Base::Error("curl failed");
        }
    });
    Bench::ReportRatio("GET of 256 MiB", bestOfThree([&] { getWhileFramesRun(server.Url()); }), "curl", baseline, 1.5);
}

// A text server answers every line with the line itself, to a peer that reads nothing. Each of its runs is a fresh
// process, whose peak resident memory the kernel reports while it waits to be ended.
constexpr std::string_view Serve = "serve";
constexpr std::string_view Ended = "ended";

// Sends each line back as it comes. At the end the base class finishes first, then the flag is
// set, and the callback comes last, so that nothing of the connection is used after its owner has
// been told.
struct EchoConn : Net::GameTextDataConn {
    explicit EchoConn(Net::GameSocketServerSession::CloseCallback onClose) : OnClose(std::move(onClose)) {}

    void OnText(const std::string& text) override { SendText(text); }

    void OnEnd() override {
        GameTextDataConn::OnEnd();
        HasEnded = true;
        OnClose(*this);
    }

    const Net::GameSocketServerSession::CloseCallback OnClose;
    // Static, so that serve() can watch it without holding the connection. The first connection to
    // end stops the loop there.
    static inline bool HasEnded = false;
};

struct EchoServer : Net::GameSocketServer {
    using GameSocketServer::GameSocketServer;

    std::shared_ptr<Net::GameSocketConn> onAccept(std::shared_ptr<Net::Socket> socket,
                                                  Net::GameSocketServerSession::CloseCallback onClose) override {
        const auto conn = Base::New<EchoConn>(std::move(onClose));
        conn->Start(std::move(socket));
        return conn;
    }
};

/// The child: serves one connection, says so when it has ended, and waits to be ended itself.
int serve() {
    Tech::Velk::Log::AddConfig("", Tech::Velk::Logger::VelkLogType::Error);
    // Port 0 lets the system choose a free port, so the number is known only after Startup.
    const auto server = Base::New<EchoServer>(0);
    server->Startup();
    std::printf("port %d\n", server->GetSocket()->LocalPort());
    // Output to a pipe is buffered, so without the flush the parent would go on waiting for the
    // port.
    std::fflush(stdout);
    while (!EchoConn::HasEnded) {
        Base::MainLoop::RunSome(std::chrono::seconds(1));
    }
    std::printf("%s\n", Ended.data());
    std::fflush(stdout);
    ::pause();
    return 0;
}

/// Sends `count` lines of 32 bytes to the server at `port` until it has sent them all or the server has had enough.
void sendLines(int port, int count) {
    const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (peer < 0 || ::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw Base::IOError::FromErrno("Cannot connect to the text server");
    }
    std::string lines;
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        // Each line is 5 + 26 + 1 = 32 bytes whatever the number: 42 gets 24 spaces before it. A
        // million lines are thus 32,000,000 bytes.
        lines += "echo " + std::string(26 - number.size(), ' ') + number + "\n";
    }
    for (std::string_view rest = lines; !rest.empty();) {
        // May take only part of the text, so the loop goes on with the rest. MSG_NOSIGNAL turns a
        // connection closed by the server into an error result instead of a signal that would end
        // this process; that result is an expected way to finish and is not reported.
        const ssize_t sent = ::send(peer, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(sent));
    }
    ::close(peer);
}

double peakKibibytesOfTextServer(const std::filesystem::path& self, int lines) {
    Support::ChildProcess child({self, std::string(Serve)});
    // The line has the form "port 40123", and the number starts after the first five characters.
    sendLines(std::stoi(child.WaitForLine("port ").substr(5)), lines);
    child.WaitForLine(Ended);
    // Read while the child is still waiting, because its status is gone once it has ended.
    const double peak = std::stod(child.Status("VmHWM"));
    child.Terminate();
    return peak;
}

void measureUnreadAnswers() {
    const auto self = std::filesystem::canonical("/proc/self/exe");
    const double few = peakKibibytesOfTextServer(self, 1'000);
    const double many = peakKibibytesOfTextServer(self, 1'000'000);
    const auto limit = static_cast<double>(Base::Settings::MaxUnsentBytes());
    // The run with 1,000 lines stands for what the process needs anyway, and is subtracted. The
    // peaks are in KiB and the setting is in bytes, hence the different divisors.
    Bench::ReportRatio("Peak resident memory of a text server, 1,000,000 lines with no answer read, above 1,000",
                       (many - few) / 1024, "MaxUnsentBytes", limit / (1 << 20), "MiB", 1.5);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == Serve) {
        return serve();
    }
    measureUnreadAnswers();
    Bench::ReportRatio("Framing, per packet of 100,000", secondsPerFramedPacket(100'000), "of 1,000",
                       secondsPerFramedPacket(1'000), 1.5);
    measureEncode();

    // The process id keeps runs at the same time out of each other's files.
    const auto folder = std::filesystem::temp_directory_path() / Base::Format("net-bench-{0}", ::getpid());
    Host::Player::Start({.Device = {.AppDir = folder, .DataDir = folder}});
    Tech::Velk::Log::AddConfig("", Tech::Velk::Logger::VelkLogType::Error);
    Tech::Velk::Orvan::Core::VelkEngine::Start(false);
    measureGet(folder);
    Host::Player::Quit();
    std::filesystem::remove_all(folder);
}
