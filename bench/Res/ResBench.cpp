/*
 * Measures the resource code: a download of 1,000 files beside curl, sha256sum and sync, the
 * loading and searching of long lists, and the loading of one asset from bundles of different
 * sizes. The download is driven by runFrames, which runs the player's frames until a task is done
 * and notes the busiest frame and the largest growth in memory. All files lie in a folder named
 * after the process, which is also the player's data folder and is removed at the end.
 */
#include "Base/Files.h"
#include "Base/Json.h"
#include "Host/Assets/Asset.h"
#include "Host/Assets/AssetBundle.h"
#include "Host/Assets/BundleArchive.h"
#include "Host/Player.h"
#include "Support/HttpServer.h"
#include "Support/Measure.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Res/ResBus.h"
#include "VelkLite/Logger/Log.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using Tech::Velk::Data::ResInfo;
using Tech::Velk::Data::ResInfoSet;
using Tech::Velk::Orvan::Res::ResBus;

constexpr std::size_t FileSize = 256 * 1024;
constexpr double FrameSeconds = 1.0 / 60;

// The same seed gives the same bytes, and different seeds give files with different contents.
// Random bytes hardly compress, so a file keeps its full size on the way.
Base::Bytes noise(std::uint32_t seed) {
    Base::Bytes bytes(FileSize);
    std::ranges::generate(bytes, [random = std::mt19937(seed)]() mutable { return random() & 0xFF; });
    return bytes;
}

double residentMebibytes() {
    double total = 0;
    double resident = 0;
    // The first two numbers are the total and the resident size in pages: 25,600 resident pages of
    // 4,096 bytes are 100 MiB.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * ::getpagesize() / (1 << 20);
}

// Processor time of the calling thread alone, so neither sleeping nor the work of other threads is
// counted.
double threadSeconds() {
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

struct Peaks {
    double FrameWork = 0;
    double Memory = 0;
};

Peaks runFrames(const std::function<Base::Task<>()>& start) {
    Peaks peaks;
    const double memoryBefore = residentMebibytes();
    double frameBegin = threadSeconds();
    // The clock is read before start() is called, so the part of the task that runs at once counts
    // towards the first frame. It is read again after each round, which leaves the reading of the
    // memory size out of the frame's work.
    for (const auto task = start(); !task.IsDone(); frameBegin = threadSeconds()) {
        Base::MainLoop::RunUntil(Base::Clock::Now() + Base::FromSeconds(FrameSeconds));
        Host::Player::RunFrame();
        peaks.FrameWork = std::max(peaks.FrameWork, threadSeconds() - frameBegin);
        peaks.Memory = std::max(peaks.Memory, residentMebibytes() - memoryBefore);
    }
    return peaks;
}

void measureDownload(const fs::path& dir) {
    Support::HttpServer server;
    ResInfoSet list;
    std::string urls;
    for (std::uint32_t i = 0; i < 1000; ++i) {
        const Base::Bytes content = noise(i);
        const auto record = ResInfo::FromData(std::to_string(i), content);
        list.Add(record);
        server.On("/" + record->Id, std::string(Base::AsText(content)));
        urls += "url = " + server.Url("/" + record->Id) + "\n";
    }
    Base::ReplaceFile(dir / "urls", Base::AsBytes(urls));

    // The steps are joined by &&, so a failure in any of them makes the whole command fail.
    const std::string command = "cd '" + dir.native() +
                                "' && mkdir curl && cd curl && curl --silent --no-progress-meter --noproxy '*' "
                                "--parallel --remote-name-all --config ../urls && sha256sum * >/dev/null && sync *";
    bool hasFailed = false;
    const double baseline = Bench::TimeOnce([&] { hasFailed = std::system(command.c_str()) != 0; });

    // The list is set up outside the timing, so that only the download itself is compared.
    runFrames([&] { return ResBus::Init(list.ToString(), "res", server.Url()); });
    Peaks peaks;
    const double seconds = Bench::TimeOnce([&] { peaks = runFrames([&] { return ResBus::Download(list.AllRes()); }); });
    // A download that stopped early would look fast, so no figure is reported unless both sides
    // have fetched everything.
    if (hasFailed || !ResBus::Unsolved(list.AllRes()).empty()) {
        throw Base::IOError("Not every file arrived");
    }
    Bench::ReportRatio("Download 1,000 x 256 KiB", seconds, "curl, sha256sum, sync", baseline, 1.5);
    Bench::ReportAmount("Download: busiest frame", peaks.FrameWork * 1000, "ms", FrameSeconds * 1000);
    Bench::ReportAmount("Download: memory growth", peaks.Memory, "MiB", 100);
}

void measureList() {
    const auto listOf = [](int count) {
        ResInfoSet list;
        for (int i = 0; i < count; ++i) {
            // The contents are a few digits, so that the lists differ in their number of records
            // and not in the size of the data.
            list.Add(ResInfo::FromData(Base::Format("ui/{0}.assetbundle", i), Base::AsBytes(std::to_string(i))));
        }
        return list;
    };
    const ResInfoSet large = listOf(50'000);
    const ResInfoSet small = listOf(500);
    const std::string text = large.ToString();
    Bench::ReportRatio("Load a list of 50,000", Bench::Time([&] { Bench::DoNotOptimize(ResInfoSet(text)); }),
                       "JSON parse", Bench::Time([&] { Bench::DoNotOptimize(Base::Json::parse(text)); }), 3);

    const auto timeGet = [](const ResInfoSet& list) {
        // The last record is the worst case for a search from the front. Such a search would take
        // about 100 times as long among 50,000 as among 500, while a lookup by key takes about the
        // same.
        const std::string last = list.AllRes().back()->Name;
        return Bench::Time([&] { Bench::DoNotOptimize(list.Get(last)); });
    };
    Bench::ReportRatio("Get among 50,000", timeGet(large), "among 500", timeGet(small), 3);
}

void measureBundle(const fs::path& dir) {
    // Has to be the key that the bundles below are packed with.
    Host::AssetBundle::SetKey("key");
    const auto timeOneOf = [&](std::uint32_t count) {
        Host::BundleFiles files;
        for (std::uint32_t i = 0; i < count; ++i) {
            files[std::to_string(i) + ".bytes"] = noise(i);
        }
        const std::string file = dir / "bundle";
        // Both sizes use the same path, but each is written just before its own timing, so it does
        // not matter which call runs first.
        Base::ReplaceFile(file, Host::BundleArchive::Pack(files, "key"));
        return Bench::Time([&] {
            const auto bundle = Host::AssetBundle::Open(file);
            // The same asset of 256 KiB is loaded in both cases. The larger bundle holds 25 MiB,
            // so reading all of it would show clearly in the ratio.
            Bench::DoNotOptimize(bundle->Load("0", Base::Type::Of<Host::TextAsset>())->Name().size());
            bundle->Close();
            Host::Player::RunFrame();
        });
    };
    Bench::ReportRatio("One asset out of 100", timeOneOf(100), "out of 1", timeOneOf(1), 2);
}

} // namespace

int main() {
    const fs::path dir = fs::temp_directory_path() / Base::Format("res-bench-{0}", ::getpid());
    Host::Player::Start({.Device = {.AppDir = dir, .DataDir = dir}});
    Tech::Velk::Orvan::Core::VelkEngine::Start(false);
    Tech::Velk::Log::SetAppender(nullptr);

    measureDownload(dir);
    measureList();
    measureBundle(dir);
    Host::Player::Quit();
    fs::remove_all(dir);
}
