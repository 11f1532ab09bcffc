#include "Base/Task.h"

#include <utility>

namespace Base {

Detail::TaskStateBase::~TaskStateBase() {
    if (!failure_ || isFailureSeen_) {
        return;
    }
    try {
        std::rethrow_exception(failure_);
    } catch (const CanceledError&) {
        // Cancelling is a decision, not a fault.
    } catch (...) {
        ReportUnhandled(Error::Current());
    }
}

void Detail::TaskStateBase::AddWaiter(std::coroutine_handle<> waiter) {
    if (stage_ == Stage::Abandoned) {
        waiter.destroy();
    } else {
        waiters_.push_back(waiter);
    }
}

void Detail::TaskStateBase::Finish() {
    stage_ = Stage::Finishing;
    for (const auto waiter : std::exchange(waiters_, {})) {
        waiter.resume();
    }
    stage_ = Stage::Done;
}

void Detail::TaskStateBase::Abandon() {
    if (stage_ == Stage::Running) {
        stage_ = Stage::Abandoned;
        for (const auto waiter : std::exchange(waiters_, {})) {
            waiter.destroy();
        }
    }
}

void Detail::TaskStateBase::ThrowUnlessSucceeded() {
    if (!IsDone()) {
        throw StateError("The task is not done");
    }
    if (failure_) {
        isFailureSeen_ = true;
        std::rethrow_exception(failure_);
    }
}

Task<> Delay(Duration delay) {
    const TaskSource<> source;
    MainLoop::PostAfter(delay, [source] { source.SetResult(); });
    return source.GetTask();
}

Task<> Done() {
    co_return;
}

} // namespace Base
