#include "Host/Device/Console.h"

#include "Base/Immortal.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

namespace Host {
namespace {

using Output = std::function<void(Severity, std::string_view)>;

struct State {
    /// Held while a line is written, so that an output gets one line at a time. The output may itself write.
    std::recursive_mutex Mutex;
    std::shared_ptr<const Output> Redirected;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

void Console::Write(Severity severity, std::string_view text) {
    const std::lock_guard lock(state().Mutex);
    if (const auto output = state().Redirected) {
        (*output)(severity, text);
        return;
    }
    const std::string line = std::string(text) + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void Console::Redirect(Output output) {
    const std::lock_guard lock(state().Mutex);
    state().Redirected = output ? std::make_shared<const Output>(std::move(output)) : nullptr;
}

} // namespace Host
