/*
 * Queues functions under a lock and runs them, oldest first, when `FrameBus` reaches `OnBeat`
 * through the proxy. Until `Init` has put the proxy on the bus, they pile up.
 */
#include "VelkEngine/Threads/MainThreadCallback.h"

#include "Base/Immortal.h"
#include "VelkEngine/Frames/FrameBus.h"
#include "VelkEngine/Frames/OnFrameProxy.h"
#include "VelkLite/Logger/Log.h"

#include <deque>
#include <mutex>

namespace Tech::Velk::Orvan::Threads {
namespace {

// Never destroyed, and unaware of the engine: a platform's thread may call while the process starts or ends.
struct State {
    std::mutex TasksLock;
    std::deque<std::function<void()>> Tasks;
    std::shared_ptr<Frames::OnFrameProxy> Proxy =
        Base::New<Frames::OnFrameProxy>(&MainThreadCallback::OnBeat, "MainThreadCallback");
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

// The lock is released before the task runs: a task that calls `Add` would otherwise lock
// `TasksLock` twice on one thread.
std::function<void()> takeOldest() {
    const std::scoped_lock lock(state().TasksLock);
    if (state().Tasks.empty()) {
        return nullptr;
    }
    auto task = std::exchange(state().Tasks.front(), nullptr);
    state().Tasks.pop_front();
    return task;
}

} // namespace

void MainThreadCallback::Add(std::function<void()> task) {
    // An empty function in the queue would end the loop of `OnBeat` early, which takes it for an
    // empty queue.
    if (task) {
        const std::scoped_lock lock(state().TasksLock);
        state().Tasks.push_back(std::move(task));
    }
}

void MainThreadCallback::Init() {
    Frames::FrameBus::Add(state().Proxy);
}

float MainThreadCallback::OnBeat() {
    while (const auto task = takeOldest()) {
        if (const auto error = Base::Try(task)) {
            Log::Error(*error, "Main thread callback error : {0}", error->Message());
        }
    }
    return 0;
}

} // namespace Tech::Velk::Orvan::Threads
