#pragma once

#include "Base/Error.h"

#include <functional>

namespace Tech::Velk::Sys {

/// A scope guard: runs one action when it is made and another when it is disposed. Either may be null.
///
///     const DeferAction busy(showSpinner, hideSpinner);
class [[nodiscard]] DeferAction {
public:
    DeferAction(const std::function<void()>& startAction, std::function<void()> endAction)
        : endAction_(std::move(endAction)) {
        if (startAction) {
            startAction();
        }
    }

    /// Disposes a guard that has not been disposed. A destructor cannot throw, so a failure is reported instead.
    ~DeferAction() {
        if (!isDisposed_) {
            Base::TryOrReport([this] { Dispose(); });
        }
    }

    DeferAction(const DeferAction&) = delete;
    DeferAction& operator=(const DeferAction&) = delete;

    /// Runs the end action, on every call. Its failure reaches the caller.
    void Dispose() const {
        isDisposed_ = true;
        if (endAction_) {
            endAction_();
        }
    }

private:
    std::function<void()> endAction_;
    mutable bool isDisposed_ = false;
};

} // namespace Tech::Velk::Sys
