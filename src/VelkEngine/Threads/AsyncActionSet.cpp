/*
 * Starts all steps in one go, then polls them as a routine until none is running. Each poll stops
 * at the first step that has not ended, so the steps behind it are not asked in that frame.
 */
#include "VelkEngine/Threads/AsyncActionSet.h"

#include "VelkEngine/Core/VelkEngine.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Threads {

void AsyncActionSet::Add(std::shared_ptr<IAsyncAction> act) {
    if (!act) {
        throw Base::ArgumentError("An AsyncActionSet takes no null step");
    }
    acts_.push_back(std::move(act));
}

void AsyncActionSet::Start(std::function<void()> callback) {
    const auto self = Base::Shared(this);
    if (std::exchange(isStart_, true)) {
        Log::Error("AsyncActionSet already started : {0}", GetIdentity());
        return;
    }
    callback_ = std::move(callback);
    // A copy, because a step's `Start` may add to `acts_`. A step that fails here stays in
    // `acts_`, so the callback still waits for its `IsEnd`.
    for (const auto& act : std::vector(acts_)) {
        if (const auto error = Base::Try([&] { act->Start(); })) {
            Log::Error(*error, "Start async action error : {0}", error->Message());
        }
    }
    Core::VelkEngine::StartRoutine(self);
}

Host::Wait::Any AsyncActionSet::Step() {
    // By index, because a step may add another.
    for (std::size_t i = 0; i < acts_.size(); ++i) {
        if (!acts_[i]->IsEnd()) {
            return Host::Wait::NextFrame{};
        }
    }
    if (const auto callback = std::exchange(callback_, nullptr)) {
        if (const auto error = Base::Try(callback)) {
            Log::Error(*error, "AsyncActionSet callback error : {0}", error->Message());
        }
    }
    return Host::Wait::Done{};
}

} // namespace Tech::Velk::Orvan::Threads
