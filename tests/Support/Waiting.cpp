/*
 * Drives the main loop from a test, until a condition holds or through a span of the program's
 * clock.
 */
#include "Support/Waiting.h"

namespace Support {

using namespace std::chrono_literals;

void WaitUntil(const std::function<bool()>& condition, const std::function<void()>& whenIdle) {
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        // Real time is measured here, because the manual clock may never move.
        if (std::chrono::steady_clock::now() > giveUp) {
            throw Base::Error("Gave up waiting");
        }
        if (!Base::MainLoop::RunSome(1ms) && whenIdle) {
            whenIdle();
        }
    }
}

void PassTime(Base::Duration duration) {
    Base::MainLoop::RunUntil(Base::Clock::Now() + duration);
}

} // namespace Support
