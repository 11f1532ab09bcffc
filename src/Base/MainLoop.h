#pragma once

#include "Base/Clock.h"

#include <functional>

namespace asio {
class io_context;
}

namespace Base {

/// Runs posted jobs, timers and socket completions on the main thread, between frames. A job's failure is reported
/// and the loop goes on. Main thread only, unless an operation says otherwise.
class MainLoop {
public:
    MainLoop() = delete;

    using Job = std::function<void()>;

    /// Any thread.
    static bool IsMainThread();

    /// Runs `job` on the main thread, after the jobs posted before it. Any thread.
    static void Post(Job job);

    /// Runs `job` once `Clock` has moved on by `delay`.
    static void PostAfter(Duration delay, Job job);

    /// Runs `job` on one of a few worker threads. Any thread. See also `RunOnWorker` in "Base/Task.h".
    static void PostToWorker(Job job);

    // The three ways to run the loop. Each throws `StateError` when called from inside a job.

    /// Runs what is ready, without waiting.
    static void Poll();

    /// Runs what is ready, and then sleeps and runs jobs as they come until `Clock::Now()` reaches `deadline`.
    /// A manual clock is moved there instead, from timer to timer.
    static void RunUntil(Duration deadline);

    /// Waits at most `patience` of real time for something to do, does it, and tells whether there was anything.
    /// It never moves a manual clock.
    static bool RunSome(Duration patience);

    /// Has `Shutdown` call `hook`: the place to drain a queue or to join a thread. Any thread.
    static void AtShutdown(Job hook);

    /// Calls the hooks, the newest first, and joins the workers. Jobs that have not begun are never run.
    static void Shutdown();

    /// For sockets, whose handlers then run as jobs do.
    static asio::io_context& Context();
};

} // namespace Base
