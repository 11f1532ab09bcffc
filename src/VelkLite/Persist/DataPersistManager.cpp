#include "VelkLite/Persist/DataPersistManager.h"

#include "Base/Immortal.h"
#include "Base/MainLoop.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/TimeUtils.h"

#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>

namespace Tech::Velk::Persist {
namespace {

using namespace std::chrono_literals;
using Utils::TimeUtils;

// The writer holds the last task back while newer ones keep replacing it, or else a long burst on one id would wear
// the disk with writes that are stale at once. This is real time: it paces a thread, not the game.
using RealClock = std::chrono::steady_clock;
constexpr auto BurstGap = 5ms;
constexpr auto LongestHold = 1s;

struct Job {
    std::string Id;
    std::string Scope;
    std::shared_ptr<IPersistTask> Task;
};

struct State {
    std::mutex Mutex; ///< Guards everything here. No task's code and no log sink runs under it.
    std::condition_variable Changed;
    std::deque<Job> Buffer;
    RealClock::time_point LastAppend;
    std::jthread Writer; ///< The latest one, until it is joined.
    bool IsRunning = false;
    std::int64_t PauseTime = 0;
    bool WillDrain = false;
    bool IsDraining = false;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

/// The next job. Finding none ends the writer within the same hold of the lock, so no task is ever left unseen.
std::optional<Job> first() {
    State& s = state();
    std::unique_lock lock(s.Mutex);
    const auto limit = RealClock::now() + LongestHold;
    const auto holdUntil = [&] { return std::min(s.LastAppend + BurstGap, limit); };
    while (s.Buffer.size() == 1 && !s.IsDraining && RealClock::now() < holdUntil()) {
        s.Changed.wait_until(lock, holdUntil());
    }
    if (s.Buffer.empty()) {
        s.IsRunning = false;
        s.Changed.notify_all();
        return std::nullopt;
    }
    Job job = std::move(s.Buffer.front());
    s.Buffer.pop_front();
    return job;
}

void saveThread() {
    while (const auto job = first()) {
        if (const auto error = Base::Try([&] { job->Task->Execute(); })) {
            Log::Error(*error, "Save data error, name={0}, message={1}", job->Id, error->Message());
        }
    }
}

/// If no thread is to be had, the tasks wait for the next attempt.
void startWriterIfNeeded(std::unique_lock<std::mutex> lock) {
    State& s = state();
    if (s.IsRunning || s.Buffer.empty()) {
        return;
    }
    const auto error = Base::Try([&] {
        // The previous writer may still be on its way out. The new one joins it, so that the caller need not wait.
        s.Writer = std::jthread([previous = std::move(s.Writer)] { saveThread(); });
        s.IsRunning = true;
    });
    lock.unlock();
    if (error) {
        Log::Error(*error, "Cannot start the data writer");
    }
}

void drain() {
    State& s = state();
    std::unique_lock lock(s.Mutex);
    s.IsDraining = true;
    s.Changed.notify_all();
    s.Changed.wait(lock, [&] { return !s.IsRunning; });
    if (s.Writer.joinable()) {
        s.Writer.join();
    }
    // What a later shutdown hook appends gets a drain of its own.
    s.WillDrain = false;

    // What a pause has held back is written by this thread.
    s.IsRunning = true;
    lock.unlock();
    saveThread();
}

} // namespace

void DataPersistManager::Append(std::shared_ptr<IPersistTask> task) {
    if (!task) {
        return;
    }
    Job job{task->Id(), task->Scope(), std::move(task)};
    State& s = state();
    std::unique_lock lock(s.Mutex);
    if (!s.Buffer.empty() && s.Buffer.back().Id == job.Id && s.Buffer.back().Scope == job.Scope) {
        // Swapped, so that the stale task is destroyed outside the lock.
        s.Buffer.back().Task.swap(job.Task);
    } else {
        s.Buffer.push_back(std::move(job));
    }
    s.LastAppend = RealClock::now();
    if (!std::exchange(s.WillDrain, true)) {
        Base::MainLoop::AtShutdown(drain);
    }
    if (s.PauseTime <= 0 || s.PauseTime < TimeUtils::GetMSTimeStamp()) {
        s.PauseTime = 0;
        startWriterIfNeeded(std::move(lock));
    }
}

void DataPersistManager::Pause(std::int64_t lockTime) {
    {
        const std::lock_guard lock(state().Mutex);
        if (__builtin_add_overflow(TimeUtils::GetMSTimeStamp(), lockTime, &state().PauseTime)) {
            state().PauseTime = lockTime > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
        }
    }
    Log::Info("DataPersistManager into pause state");
}

void DataPersistManager::Restart() {
    std::unique_lock lock(state().Mutex);
    if (state().PauseTime > 0) {
        state().PauseTime = 0;
        lock.unlock();
        Log::Info("DataPersistManager exit from pause state");
        startWriterIfNeeded(std::unique_lock(state().Mutex));
    }
}

bool DataPersistManager::IsCompleted() {
    const std::lock_guard lock(state().Mutex);
    return state().Buffer.empty() && !state().IsRunning;
}

bool DataPersistManager::Runing() {
    const std::lock_guard lock(state().Mutex);
    return state().IsRunning;
}

std::int64_t DataPersistManager::PauseTime() {
    const std::lock_guard lock(state().Mutex);
    return state().PauseTime;
}

} // namespace Tech::Velk::Persist
