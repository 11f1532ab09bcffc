#pragma once

#include "Base/Task.h"

#include <functional>

namespace Support {

/// Runs the main loop until `condition` holds, and throws if 30 s of real time pass first. The clock stands still,
/// unless `whenIdle`, which is called whenever the loop has had nothing to do for a moment, moves it.
void WaitUntil(const std::function<bool()>& condition, const std::function<void()>& whenIdle = nullptr);

/// Runs the main loop until `task` is done, and gives its result.
template <class T>
T Await(const Base::Task<T>& task, const std::function<void()>& whenIdle = nullptr) {
    WaitUntil([&] { return task.IsDone(); }, whenIdle);
    return task.Result();
}

/// Moves the clock on, running the timers that fall due on the way.
void PassTime(Base::Duration duration);

} // namespace Support
