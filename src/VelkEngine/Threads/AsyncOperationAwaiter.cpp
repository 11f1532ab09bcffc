#include "VelkEngine/Threads/AsyncOperationAwaiter.h"

#include "Base/Immortal.h"

#include <list>
#include <utility>

namespace Tech::Velk::Orvan::Threads {
namespace {

// A waiting coroutine holds its operation. If the operation held the coroutine in turn, nothing would free the pair
// when the game quits first; so this list holds the coroutines.
struct State {
    State() {
        Base::MainLoop::AtShutdown([this] { const auto abandoned = std::exchange(Waiting, {}); });
    }

    std::list<std::shared_ptr<Base::TaskSource<>>> Waiting;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

AsyncOperationAwaiter::AsyncOperationAwaiter(std::shared_ptr<Host::AsyncOperation> asyncOp)
    : asyncOp_(std::move(asyncOp)) {
    if (!asyncOp_) {
        throw Base::ArgumentError("There is no operation to wait for");
    }
    asyncOp_->WhenDone([continuation = continuation_] {
        if (const auto call = std::exchange(*continuation, nullptr)) {
            call();
        }
    });
}

Base::Task<> AsyncOperationAwaiter::asTask() const {
    auto& waiting = state().Waiting;
    const auto entry = waiting.insert(waiting.end(), std::make_shared<Base::TaskSource<>>());
    Base::Task<> task = (*entry)->GetTask();
    asyncOp_->WhenDone([entry, weakSource = std::weak_ptr(*entry)] {
        if (const auto source = weakSource.lock()) {
            state().Waiting.erase(entry);
            source->SetResult();
        }
    });
    return task;
}

} // namespace Tech::Velk::Orvan::Threads
