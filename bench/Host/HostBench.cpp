/*
 * Measures what idle objects cost: the time of a frame with 10,000 of them beside one with 10, the
 * allocations of 30 idle frames, and the processor time of a second of the frame loop. The ticker,
 * its routine and its tween are made first, so they are part of all the figures.
 */
#include "Base/MainLoop.h"
#include "Host/Player.h"
#include "Host/Scene/Scenode.h"
#include "Host/Tween/Tween.h"
#include "Support/Measure.h"

#include <ctime>

using namespace Host;
using namespace std::chrono_literals;

namespace {

struct Still : Component {};

struct Ticker : Component {
    void OnUpdate() override { Bench::ClobberMemory(); }
};

struct Sleeper : IRoutine {
    // An hour outlasts the program, so the routine stays waiting throughout, as the tween of 3600
    // seconds below stays running.
    Wait::Any Step() override { return Wait::Seconds{3600}; }
};

void addStillObjects(int count) {
    for (int i = 0; i < count; ++i) {
        Scenode::New()->AddComponent<Still>();
    }
    // Until every kind of notification has come round once.
    for (int frame = 0; frame < 3; ++frame) {
        Base::MainLoop::RunUntil(Base::Clock::Now() + 25ms);
        Player::RunFrame();
    }
}

} // namespace

int main() {
    Player::Start({});
    const auto ticker = Scenode::New()->AddComponent<Ticker>();
    ticker->StartRoutine(Base::New<Sleeper>());
    Tween::To(ticker, 0.0F, 1.0F, 3600, [](float) {});

    addStillObjects(10);
    const double withFew = Bench::Time(Player::RunFrame);
    // Adds to the ten that are already there, which makes 10,000.
    addStillObjects(9'990);
    Bench::ReportRatio("Frame with 10,000 still objects", Bench::Time(Player::RunFrame), "with 10", withFew, 1.2);

    const std::size_t allocations = Bench::CountAllocations([] {
        for (int frame = 0; frame < 30; ++frame) {
            Base::MainLoop::RunUntil(Base::Clock::Now() + 5ms);
            Player::RunFrame();
        }
    });
    Bench::ReportAmount("Idle frames", static_cast<double>(allocations), "allocations", 0);

    // Posted before Run, which returns only once quitting is requested. As the loop lasts one
    // second, processor seconds times 100 are the percentage of a core: 0.02 s is 2%.
    Base::MainLoop::PostAfter(1s, Player::RequestQuit);
    const std::clock_t before = std::clock();
    Player::Run();
    const double busySeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    Bench::ReportAmount("Idle loop at 60 frames a second", busySeconds * 100, "% of a core", 2);

    Player::Quit();
}
