/*
 * Polls an asynchronous operation from a routine: a step that finds it unfinished reports its
 * progress and waits on it, and the step that finds it done reports 1, calls the callback and
 * ends.
 */
#pragma once

#include "Host/Scene/AsyncOperation.h"
#include "Host/Scene/Routine.h"

#include <functional>
#include <utility>

namespace Tech::Velk::Orvan::Core {

/// The routine behind `VelkEngine::StartAsyncOperation`. Once the operation is done it holds nothing.
template <std::derived_from<Host::AsyncOperation> T>
class AsyncOperationWrapper final : public Host::IRoutine {
public:
    using Callback = std::function<void(const std::shared_ptr<T>&)>;

    AsyncOperationWrapper(std::shared_ptr<T> ao, Callback callback, std::function<void(float)> handle)
        : ao_(std::move(ao)), callback_(std::move(callback)), handle_(std::move(handle)) {}

    Host::Wait::Any Step() override {
        // With no operation, or on a step after completion, the routine ends without calling
        // either function.
        if (!ao_) {
            return Host::Wait::Done{};
        }
        if (!ao_->IsDone()) {
            if (handle_) {
                handle_(ao_->Progress());
            }
            return Host::Wait::For{ao_};
        }

        // The members are emptied before either function runs, so what they hold is released when
        // this step returns, even if the routine object lives on.
        const auto ao = std::exchange(ao_, nullptr);
        const auto callback = std::exchange(callback_, nullptr);
        if (const auto handle = std::exchange(handle_, nullptr)) {
            handle(1);
        }
        if (callback) {
            callback(ao);
        }
        return Host::Wait::Done{};
    }

private:
    std::shared_ptr<T> ao_;
    Callback callback_;
    std::function<void(float)> handle_;
};

} // namespace Tech::Velk::Orvan::Core
