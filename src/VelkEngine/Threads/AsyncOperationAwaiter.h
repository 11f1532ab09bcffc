#pragma once

#include "Base/Task.h"
#include "Host/Scene/AsyncOperation.h"

#include <functional>

namespace Tech::Velk::Orvan::Threads {

/// Waits for an operation of the host. With this header included, a coroutine just writes `co_await operation`.
/// One that is still waiting when the game quits is destroyed without being resumed. Main thread only.
class AsyncOperationAwaiter {
public:
    /// Throws `Base::ArgumentError` for null.
    explicit AsyncOperationAwaiter(std::shared_ptr<Host::AsyncOperation> asyncOp);

    bool IsCompleted() const { return asyncOp_->IsDone(); }

    /// Sets what is called when the operation completes, in place of what was set before.
    void OnCompleted(std::function<void()> continuation) const { *continuation_ = std::move(continuation); }

    void GetResult() const {}

    auto operator co_await() const { return asTask().operator co_await(); }

private:
    Base::Task<> asTask() const;

    std::shared_ptr<Host::AsyncOperation> asyncOp_;
    std::shared_ptr<std::function<void()>> continuation_ = std::make_shared<std::function<void()>>();
};

} // namespace Tech::Velk::Orvan::Threads

namespace Host {

// In the operation's own namespace, so that it is found from everywhere.
template <std::derived_from<AsyncOperation> T>
auto operator co_await(const std::shared_ptr<T>& operation) {
    return Tech::Velk::Orvan::Threads::AsyncOperationAwaiter(operation).operator co_await();
}

} // namespace Host
