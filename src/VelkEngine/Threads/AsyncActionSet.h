#pragma once

#include "Host/Scene/Routine.h"

#include <functional>
#include <vector>

namespace Tech::Velk::Orvan::Threads {

class IAsyncAction : public virtual Base::Object {
public:
    virtual void Start() = 0;
    /// Polled once a frame.
    virtual bool IsEnd() = 0;
};

/// Steps that run side by side, with one callback for when all have ended. Main thread only.
class AsyncActionSet : public Host::IRoutine {
public:
    /// A step that is added after `Start` is waited for, but never started. Throws `Base::ArgumentError` for null.
    void Add(std::shared_ptr<IAsyncAction> act);

    /// Starts every step, once. If all have ended by then, `callback` is called before this returns. A failure of a
    /// step's `Start` or of the callback is logged; one of `IsEnd` ends the waiting without the callback.
    void Start(std::function<void()> callback);

    bool IsStart() const { return isStart_; }

private:
    Host::Wait::Any Step() override;

    std::vector<std::shared_ptr<IAsyncAction>> acts_;
    std::function<void()> callback_;
    bool isStart_ = false;
};

} // namespace Tech::Velk::Orvan::Threads
