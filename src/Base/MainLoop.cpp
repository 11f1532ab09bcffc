#include "Base/MainLoop.h"

#include "Base/Error.h"
#include "Base/Immortal.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include <map>
#include <mutex>
#include <thread>

namespace Base {
namespace {

// Workers mostly wait for the disk, so their number does not follow the number of cores.
constexpr std::size_t WorkerCount = 4;

// The thread that loads this library is the one that runs main().
const std::thread::id mainThread = std::this_thread::get_id();

struct State {
    asio::io_context Context;
    asio::executor_work_guard<asio::io_context::executor_type> KeepRunning{Context.get_executor()};
    std::multimap<Duration, MainLoop::Job> Timers;
    bool IsRunning = false;

    std::mutex Mutex; ///< Guards the members below.
    std::optional<asio::thread_pool> Workers;
    std::vector<MainLoop::Job> ShutdownHooks;
};

State& state() {
    static Immortal<State> instance;
    return *instance;
}

/// Marks the loop as running: code that ran it again from inside a job would find its own state half changed.
class Running {
public:
    Running() {
        if (state().IsRunning) {
            throw StateError("The main loop cannot be run from inside one of its jobs");
        }
        state().IsRunning = true;
    }
    ~Running() { state().IsRunning = false; }
};

/// Turns the timers that are due into jobs, so that a timer set by a timer waits its turn.
void postDueTimers() {
    auto& timers = state().Timers;
    while (!timers.empty() && timers.begin()->first <= Clock::Now()) {
        MainLoop::Post(std::move(timers.extract(timers.begin()).mapped()));
    }
}

/// Runs one job, waiting at most `patience` of real time for it.
bool runOne(Duration patience) {
    bool ran = true;
    TryOrReport([&] {
        auto& context = state().Context;
        ran = context.poll_one() > 0 || (patience > Duration::zero() && context.run_one_for(patience) > 0);
    });
    return ran;
}

/// Runs the jobs that are ready, up to a bound: a busy socket must not hold up the frame for ever.
bool runReady() {
    constexpr int maxJobs = 1024;
    postDueTimers();
    int count = 0;
    while (count < maxJobs && runOne(Duration::zero())) {
        ++count;
    }
    return count > 0;
}

Duration untilNextTimer(Duration atMost) {
    const auto& timers = state().Timers;
    return timers.empty() ? atMost : std::min(atMost, timers.begin()->first - Clock::Now());
}

MainLoop::Job takeShutdownHook() {
    const std::lock_guard lock(state().Mutex);
    auto& hooks = state().ShutdownHooks;
    if (hooks.empty()) {
        return nullptr;
    }
    MainLoop::Job hook = std::move(hooks.back());
    hooks.pop_back();
    return hook;
}

} // namespace

bool MainLoop::IsMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void MainLoop::Post(Job job) {
    asio::post(state().Context, std::move(job));
}

void MainLoop::PostAfter(Duration delay, Job job) {
    state().Timers.emplace(Clock::Now() + delay, std::move(job));
}

void MainLoop::PostToWorker(Job job) {
    const std::lock_guard lock(state().Mutex);
    auto& workers = state().Workers;
    if (!workers) {
        workers.emplace(WorkerCount);
    }
    asio::post(*workers, [job = std::move(job)] { TryOrReport(job); });
}

void MainLoop::Poll() {
    const Running running;
    runReady();
}

void MainLoop::RunUntil(Duration deadline) {
    const Running running;
    runReady();
    while (Clock::Now() < deadline) {
        const Duration wait = std::max(Duration::zero(), untilNextTimer(deadline - Clock::Now()));
        if (Clock::IsManual()) {
            Clock::Advance(wait);
            runReady();
        } else {
            runOne(wait);
            postDueTimers();
        }
    }
}

bool MainLoop::RunSome(Duration patience) {
    const Running running;
    return runReady() || runOne(Clock::IsManual() ? patience : untilNextTimer(patience)) || runReady();
}

void MainLoop::AtShutdown(Job hook) {
    const std::lock_guard lock(state().Mutex);
    state().ShutdownHooks.push_back(std::move(hook));
}

void MainLoop::Shutdown() {
    while (const Job hook = takeShutdownHook()) {
        TryOrReport(hook);
    }
    std::unique_lock lock(state().Mutex);
    if (auto& workers = state().Workers) {
        // A job that is still running may post another.
        lock.unlock();
        workers->stop();
        workers->join();
    }
}

asio::io_context& MainLoop::Context() {
    return state().Context;
}

} // namespace Base
