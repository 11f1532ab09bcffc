#include "SoakTest.h"
#include "VelkEngine/Net/PacketBody.h"
#include "VelkLite/Utils/KeySettings.h"

#include <netinet/in.h>

#include <future>

namespace Soak {
namespace {

using Support::HttpReply;
using Support::HttpRequest;
using RealClock = std::chrono::steady_clock;

/// The first four leave the client without a whole answer.
enum class Fault { Reset, Stall, StallMidway, Cut, Status500, Empty, Junk, Wrong };
constexpr std::array FaultNames{"Reset", "Stall", "StallMidway", "Cut", "Status500", "Empty", "Junk", "Wrong"};

struct Step {
    std::string Name;
    /// A path, the name of a resource, or nothing for the list.
    std::string Target;
    // The code shown without a whole answer, and for a bad one. With 0 the client just goes on trying.
    int CodeWithoutAnswer;
    int CodeForBadAnswer;
};

const Step Steps[] = {
    {"Info", "/init", 1003, 1003}, {"Time", "/timestamp", 1004, 1004}, {"Request", "/packet", 0, 1007},
    {"List", "", 1008, 1008},      {"Index", "assets.json", 0, 1009},  {"Metadata", "VelkEngine.metadata", 0, 0},
    {"Scripts", "Game", 0, 1006},
};

/// Ends the connection on which `request` came with a TCP reset.
void reset(const HttpRequest& request) {
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        const int socket = std::stoi(entry.path().filename());
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
            ntohs(peer.sin_port) == request.ClientPort) {
            const sockaddr nowhere{.sa_family = AF_UNSPEC};
            std::ignore = ::connect(socket, &nowhere, sizeof nowhere);
        }
    }
}

/// Well-formed, and not what was asked for.
std::string wrongContentFor(const Step& step) {
    using namespace Tech::Velk;
    if (step.Name == "Info") {
        return R"({"servers": []})";
    }
    if (step.Name == "Time") {
        return R"({"time": 1700000000000})";
    }
    if (step.Name == "Request") {
        const Net::GameDataPacket packet{.Code = 1, .Data = Base::ToBytes(R"({"version": 0})")};
        return Orvan::Net::PacketBody::Encode(&packet, Utils::KeySettings::HexKeys("Keys"));
    }
    return Support::PackageOf({"another package"});
}

class BadServer : public SoakTest, public testing::WithParamInterface<std::tuple<Step, Fault>> {
protected:
    // A stalled connection stays open to the end, also after the server has recovered.
    ~BadServer() override { end_.set_value(); }

    std::string PathOf(const Step& step) const {
        return step.Target.starts_with('/')
                   ? step.Target
                   : "/res/" + (step.Target.empty() ? Site.ListName() : Site.IdOf(step.Target));
    }

    Support::HttpServer::Handler Misbehaviour(Fault fault, std::string content) const {
        return [fault, content, stall = [end = hasEnded_] { end.wait(); }](const HttpRequest& request) -> HttpReply {
            switch (fault) {
            case Fault::Reset:
                reset(request);
                return {};
            case Fault::Stall:
                stall();
                return {};
            case Fault::StallMidway:
                return {.Body = content, .Midway = stall};
            case Fault::Cut:
                return {.Body = "17", .IsCutOff = true};
            case Fault::Status500:
                return {.Body = "17", .Status = 500};
            case Fault::Empty:
                return {};
            case Fault::Junk:
                return {.Body = std::string("<html>\xFF\xFE{0}%s\0</html>", 21)};
            case Fault::Wrong:
                break;
            }
            return {.Body = content};
        };
    }

private:
    std::promise<void> end_;
    const std::shared_future<void> hasEnded_ = end_.get_future();
};

TEST_P(BadServer, ClientRunsOnShowsTheCodeAndRecovers) {
    const auto& [step, fault] = GetParam();
    const bool isStall = fault == Fault::Stall || fault == Fault::StallMidway;
    const int code = fault <= Fault::Cut ? step.CodeWithoutAnswer : step.CodeForBadAnswer;
    const std::string path = PathOf(step);
    Server.On(path, Misbehaviour(fault, wrongContentFor(step)));

    // The fault lasts long enough to make up most of the start, and so of its frame rate. The longest wait is for a
    // code that takes ten attempts, each of which stalls for half a minute.
    ClientProcess client(App, Data);
    const auto start = RealClock::now();
    const auto isThrough = [&] {
        return code != 0 ? !client.Lines("Something went wrong").empty() : Server.Count(path) >= (isStall ? 2 : 25);
    };
    while (RealClock::now() - start < 30s || !isThrough()) {
        ASSERT_LT(RealClock::now() - start, 7min) << Base::Join(client.Lines(), "\n");
        std::this_thread::sleep_for(100ms);
    }
    const std::size_t attempts = Server.Count(path);
    const auto mended = RealClock::now();
    EXPECT_LE(attempts, (mended - start) / 200ms + 1);
    EXPECT_THAT(client.Lines(ClientProcess::GameStarted), IsEmpty());

    Server.Mend(path);
    if (code != 0) {
        EXPECT_EQ(client.WaitForErrorCode(), code);
    }
    const auto frameRate = NumberIn(client.WaitForLine("Frames a second"));
    client.WaitForLine(ClientProcess::SceneStarted);
    EXPECT_GE(frameRate, 20);
    EXPECT_EQ(client.Lines("Something went wrong").size(), code != 0 ? 1U : 0U);
    EXPECT_EQ(client.Terminate(), 0);
    Report("code {0} after {1} attempts in {2} s; {3} frames a second; in the game {4} s later", code, attempts,
           (mended - start) / 1s, frameRate, (RealClock::now() - mended) / 1s);
}

INSTANTIATE_TEST_SUITE_P(, BadServer,
                         testing::Combine(testing::ValuesIn(Steps),
                                          testing::Values(Fault::Reset, Fault::Stall, Fault::StallMidway, Fault::Cut,
                                                          Fault::Status500, Fault::Empty, Fault::Junk, Fault::Wrong)),
                         [](const auto& info) {
                             return std::get<Step>(info.param).Name +
                                    FaultNames.at(static_cast<std::size_t>(std::get<Fault>(info.param)));
                         });

} // namespace
} // namespace Soak
