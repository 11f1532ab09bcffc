#include "Base/Turns.h"

#include "Base/MainLoop.h"

namespace Base {

Task<bool> Turns::Take(Duration timeout) {
    const TaskSource<bool> turn;
    Task<bool> task = turn.GetTask();
    if (free_ > 0) {
        --free_;
        turn.SetResult(true);
    } else {
        waiting_.push_back(turn);
        if (timeout > Duration::zero()) {
            MainLoop::PostAfter(timeout, [turn] { turn.SetResult(false); });
        }
    }
    return task;
}

void Turns::Pass() {
    while (!waiting_.empty()) {
        const TaskSource<bool> next = std::move(waiting_.front());
        waiting_.pop_front();
        if (!next.IsCompleted()) {
            next.SetResult(true);
            return;
        }
    }
    ++free_;
}

} // namespace Base
