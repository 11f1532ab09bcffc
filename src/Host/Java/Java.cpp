#include "Host/Java/Java.h"

#include "Base/Immortal.h"
#include "Base/Members.h"

#include <mutex>

namespace Host {
namespace {

struct State {
    std::mutex Mutex;
    std::shared_ptr<IJavaRuntime> Runtime;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

std::shared_ptr<IJavaRuntime> currentRuntime() {
    const std::scoped_lock lock(state().Mutex);
    return state().Runtime;
}

} // namespace

void JavaProxy::Invoke(const std::string& method, std::span<const Base::Value> arguments) noexcept {
    Base::TryOrReport([&] {
        const Base::Method* const found = GetType().FindMethod(method);
        if (!found) {
            throw JavaError(Base::Format("Java called {0}.{1}, which is not described", GetType(), method));
        }
        found->Invoke(Base::Instance::Of(*this), arguments);
    });
}

std::shared_ptr<IJavaClass> Java::FindClass(const std::string& name) {
    const auto runtime = currentRuntime();
    if (!runtime) {
        throw JavaError("There is no Java runtime");
    }
    return runtime->FindClass(name);
}

void Java::SetRuntime(std::shared_ptr<IJavaRuntime> runtime) {
    const std::scoped_lock lock(state().Mutex);
    state().Runtime = std::move(runtime);
}

} // namespace Host
