#pragma once

#include <functional>

namespace Tech::Velk::Orvan::Threads {

/// The hand-over from other threads to the main thread.
class MainThreadCallback {
public:
    MainThreadCallback() = delete;

    /// Runs `task` in the next pass of `FrameBus`, after the tasks added before it. A failure is logged.
    ///
    /// Any thread, at any time: before the engine starts the task waits for it, and after the last frame it never runs.
    static void Add(std::function<void()> task);

    /// Puts the queue on `FrameBus`. Called by `VelkEngine::Start`.
    static void Init();

    /// Runs tasks until none is left, and returns 0.
    static float OnBeat();
};

} // namespace Tech::Velk::Orvan::Threads
