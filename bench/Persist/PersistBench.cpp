#include "Base/Files.h"
#include "Base/MainLoop.h"
#include "Support/Measure.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Persist/DataPersistManager.h"
#include "VelkLite/Persist/Source/FileTextSource.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace Tech::Velk;
using Persist::DataPersistManager;
using Persist::Source::FileTextSource;

const Base::Bytes Key(64, 0x5A);
const std::string Text(1024, 'x');

/// Counts the line that is logged for each file write.
struct WriteCounter : Logger::ILogAppender {
    void Record(Logger::VelkLogType, std::string_view, std::string_view, const Base::Error*) override { ++Count; }

    std::atomic<int> Count = 0;
};

void waitForWriter() {
    while (!DataPersistManager::IsCompleted()) {
        std::this_thread::yield();
    }
}

double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

struct LoneUpdate {
    double UpdateSeconds;
    double ThreadStartSeconds;
};

/// The worst case: the writer is idle, so the call has to start its thread, which is nearly all of the cost. The
/// baseline is the start of a thread that joins the one before it, as the writer's does. The two are timed in turns,
/// each just after the writer has finished, so that both find the machine in the same state.
LoneUpdate timeLoneUpdate(FileTextSource& source) {
    std::vector<double> updates;
    std::vector<double> starts;
    std::atomic<bool> isRunning = false;
    std::jthread thread;
    for (int i = 0; i < 101; ++i) {
        waitForWriter();
        updates.push_back(Bench::TimeOnce([&] { source.Update("hero", Text); }));
        waitForWriter();
        starts.push_back(Bench::TimeOnce([&] {
            isRunning = true;
            thread = std::jthread([previous = std::move(thread), &isRunning] { isRunning = false; });
        }));
        while (isRunning) {
            std::this_thread::yield();
        }
    }
    return {median(updates), median(starts)};
}

} // namespace

int main(int, char** argv) {
    // Beside the program, because the temporary folder is often in memory, where a sync costs nothing.
    const fs::path folder = fs::path(argv[0]).parent_path() / Base::Format("saves-{0}", ::getpid());
    Log::SetAppender(nullptr);
    FileTextSource source(folder, Key);
    const double direct =
        Bench::Time([&] { Utils::PersistUtils::WriteDataFile(folder.native(), "direct", Text, Key); });

    source.Create("hero", Text);
    const LoneUpdate lone = timeLoneUpdate(source);
    Bench::ReportRatio("Update, writer idle", lone.UpdateSeconds, "starting a thread", lone.ThreadStartSeconds, 1.5);
    Bench::ReportRatio("Update, writer busy", Bench::Time([&] { source.Update("hero", Text); }), "writing and syncing",
                       direct, 0.05);
    waitForWriter();

    const auto writes = std::make_shared<WriteCounter>();
    Log::SetAppender(writes);
    Log::AddConfig("", Logger::VelkLogType::Debug);
    for (const int length : {1'000, 1'000'000}) {
        for (int i = 0; i < length; ++i) {
            source.Update("hero", Text);
        }
        waitForWriter();
        Bench::ReportAmount(Base::Format("A burst of {0} updates", length), writes->Count.exchange(0), "writes", 5);
    }
    Base::MainLoop::Shutdown();
    fs::remove_all(folder);
}
