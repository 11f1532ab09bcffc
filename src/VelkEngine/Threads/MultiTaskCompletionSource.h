#pragma once

#include "Base/Task.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Tech::Velk::Orvan::Threads {

/// A completion that any number of coroutines can wait for, again and again. Any thread; the waiters resume on the
/// main thread, in the order in which they came.
template <class T = void>
class MultiTaskCompletionSource {
public:
    /// A new task, which the next completion completes.
    Base::Task<T> Task() {
        const std::scoped_lock lock(mutex_);
        return tcsList_.emplace_back().GetTask();
    }

    void SetResult(Base::Detail::TaskResult<T> result) {
        for (const auto& source : takeSources()) {
            source.SetResult(result);
        }
    }

    void SetResult()
        requires std::is_void_v<T>
    {
        SetResult({});
    }

    void SetException(std::exception_ptr exception) {
        for (const auto& source : takeSources()) {
            source.SetException(exception);
        }
    }

    void SetCanceled() {
        for (const auto& source : takeSources()) {
            source.SetCanceled();
        }
    }

private:
    // Waiters run outside the lock: one may wait again at once, or destroy this object.
    std::vector<Base::TaskSource<T>> takeSources() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(tcsList_, {});
    }

    std::mutex mutex_;
    std::vector<Base::TaskSource<T>> tcsList_;
};

} // namespace Tech::Velk::Orvan::Threads
