#pragma once

#include "Base/Object.h"

#include <functional>
#include <vector>

namespace Host {

/// Something that the host does in the background, such as a web request or an unloading.
class AsyncOperation : public virtual Base::Object {
public:
    bool IsDone() const { return isDone_; }

    /// From 0 to 1.
    virtual float Progress() const { return isDone_ ? 1.0F : 0.0F; }

    /// Calls `callback` once, on the main thread, when the operation is done: at once if it already is.
    void WhenDone(std::function<void()> callback);

protected:
    /// Marks the operation as done and runs the callbacks, reporting their failures.
    void Complete();

private:
    bool isDone_ = false;
    std::vector<std::function<void()>> callbacks_;
};

} // namespace Host
