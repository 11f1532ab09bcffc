#include "Host/Scene/AsyncOperation.h"

#include "Base/Error.h"

#include <utility>

namespace Host {

void AsyncOperation::WhenDone(std::function<void()> callback) {
    if (!callback) {
        return;
    }
    if (isDone_) {
        Base::TryOrReport(callback);
    } else {
        callbacks_.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete() {
    // A callback may let go of the last handle of the operation.
    const auto self = weak_from_this().lock();
    isDone_ = true;
    for (const auto& callback : std::exchange(callbacks_, {})) {
        Base::TryOrReport(callback);
    }
}

} // namespace Host
