#pragma once

#include "Base/Clock.h"
#include "Base/Task.h"

#include <deque>

namespace Base {

/// Limits how many tasks do something at once; the others wait in order. Main thread only.
class Turns {
public:
    explicit Turns(int count) : free_(count) {}

    /// True when the turn has come, which the caller then owes a `Pass`. False if a positive `timeout` passed first.
    Task<bool> Take(Duration timeout = Duration::zero());

    /// Ends a turn. Whoever has waited longest goes on inside this call.
    void Pass();

private:
    int free_;
    std::deque<TaskSource<bool>> waiting_;
};

} // namespace Base
