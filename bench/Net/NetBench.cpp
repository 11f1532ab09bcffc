#include "Base/Text.h"
#include "Host/Player.h"
#include "Support/HttpServer.h"
#include "Support/Measure.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Net/GameDataPacket.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

using Tech::Velk::Net::GameDataPacket;

double secondsPerFramedPacket(int count) {
    Base::Bytes block;
    for (int i = 0; i < count; ++i) {
        GameDataPacket{.Code = i, .Data = Base::Bytes(40)}.ToBytes(block);
    }
    const double seconds = Bench::Time([&] {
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
    Base::Bytes copy(wire.size());
    Bench::DoNotOptimize(copy.data());
    Bench::ReportRatio("Encode, 1 MiB", Bench::Time([&] { GameDataPacket::Encode(wire, keys); }), "memcpy",
                       Bench::Time([&] { std::memcpy(copy.data(), wire.data(), wire.size()); }), 4);
}

void getWhileFramesRun(const std::string& url) {
    const auto task = Tech::Velk::Orvan::Utils::WebUtils::Get(url);
    for (Base::Duration nextFrame{}; !task.IsDone();) {
        if (Base::Clock::Now() >= nextFrame) {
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
            server.On("/", [body](const auto&) { return Support::HttpReply{.Body = std::move(*body)}; });
            best = std::min(best, Bench::TimeOnce(download));
        }
        return best;
    };
    const std::string curl = Base::Format("curl -sf --noproxy '*' -o '{0}' {1}", folder / "body", server.Url());
    const double baseline = bestOfThree([&] {
        if (std::system(curl.c_str()) != 0) {
            throw Base::Error("curl failed");
        }
    });
    Bench::ReportRatio("GET of 256 MiB", bestOfThree([&] { getWhileFramesRun(server.Url()); }), "curl", baseline, 1.5);
}

} // namespace

int main() {
    Bench::ReportRatio("Framing, per packet of 100,000", secondsPerFramedPacket(100'000), "of 1,000",
                       secondsPerFramedPacket(1'000), 1.5);
    measureEncode();

    const auto folder = std::filesystem::temp_directory_path() / Base::Format("net-bench-{0}", ::getpid());
    Host::Player::Start({.Device = {.AppDir = folder, .DataDir = folder}});
    Tech::Velk::Log::AddConfig("", Tech::Velk::Logger::VelkLogType::Error);
    Tech::Velk::Orvan::Core::VelkEngine::Start(false);
    measureGet(folder);
    Host::Player::Quit();
    std::filesystem::remove_all(folder);
}
