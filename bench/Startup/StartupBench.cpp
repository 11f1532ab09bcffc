/*
 * Starts the client five times against one server and keeps the shortest start and the highest
 * memory peak.
 */
#include "Base/Settings.h"
#include "Support/Measure.h"
#include "Support/Paths.h"
#include "Support/Programs.h"

#include <algorithm>
#include <limits>

// The real client, headless and with an empty data folder, against the real server on loopback.
int main() {
    constexpr double beatSeconds = 0.2;
    constexpr int starts = 5;

    Base::Settings::Load(Support::SourceDir() / "app/resources/settings.json");
    const Support::Site site = Support::SampleSite();
    const Support::ServerProcess server(site);
    const auto app = Support::CopyApp(server.Url("init"));

    double fastest = std::numeric_limits<double>::max();
    double peakKibibytes = 0;
    for (int start = 0; start < starts; ++start) {
        const auto data = Support::NewTempDir();
        // Declared outside the timed lambda, so the process outlives the measurement and its
        // memory can be read after the scene has started.
        std::optional<Support::ClientProcess> client;
        fastest = std::min(fastest, Bench::TimeOnce([&] {
                               client.emplace(app, data).WaitForLine(Support::ClientProcess::GameStarted);
                           }));
        client->WaitForLine(Support::ClientProcess::SceneStarted);
        // `VmHWM` is the kernel's high-water mark for resident memory, in KiB; `stod` reads the
        // leading number and ignores a unit after it.
        peakKibibytes = std::max(peakKibibytes, std::stod(client->Status("VmHWM")));
    }
    // The limit of 8 beats of 0.2 s is 1.6 s: a start of 1.5 s gives 7.5 and is met.
    Bench::ReportAmount("Cold start, from the process to Enter()", fastest / beatSeconds, "beats", 8);
    Bench::ReportAmount("Peak resident memory, headless, up to the first scene", peakKibibytes / 1024, "MiB", 80);
    Support::RemoveTempDirs();
}
