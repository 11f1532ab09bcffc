/*
 * Turns readings of `Base::Clock` into real time, game time and a number of fixed steps per frame.
 * `start` sets both stored clocks to the present, and `beginFrame` then moves them, game time by
 * the real time passed multiplied by the scale. The getters give these stored values, except
 * `Real`, which reads the clock anew.
 */
#include "Host/Scene/Time.h"

#include "Base/Clock.h"
#include "Base/Error.h"
#include "Base/Text.h"

#include <algorithm>
#include <utility>

namespace Host {
namespace {

// 0.02 has no exact `float`, so the rounding is what makes this exactly 20 ms.
constexpr auto FixedDuration =
    std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(Time::FixedStep));

/// Steps beyond these are dropped, or a slow frame would make the next one slower still.
constexpr std::int64_t MaxFixedStepsPerFrame = 16;

constexpr float MaxScale = 100;

// Whole nanoseconds, so that no rounding adds up over the hours.
struct {
    Base::Duration Scaled{};
    Base::Duration Unscaled{};
    Base::Duration Delta{};
    Base::Duration SinceFixedStep{};
    float Scale = 1;
    std::int64_t FrameCount = 0;
} clocks;

} // namespace

double Time::Scaled() {
    return Base::ToSeconds(clocks.Scaled);
}

double Time::Unscaled() {
    return Base::ToSeconds(clocks.Unscaled);
}

double Time::Real() {
    return Base::ToSeconds(Base::Clock::Now());
}

float Time::Delta() {
    return static_cast<float>(Base::ToSeconds(clocks.Delta));
}

float Time::Scale() {
    return clocks.Scale;
}

void Time::SetScale(float scale) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= 0 && scale <= MaxScale)) {
        throw Base::ArgumentError(Base::Format("The time scale must be from 0 to {0}, not {1}", MaxScale, scale));
    }
    clocks.Scale = scale;
}

std::int64_t Time::FrameCount() {
    return clocks.FrameCount;
}

bool Time::HasReached(double moment) {
    return !(Scaled() + Tolerance < moment);
}

void Time::start() {
    clocks.Scaled = clocks.Unscaled = Base::Clock::Now();
}

int Time::beginFrame() {
    const Base::Duration last = std::exchange(clocks.Unscaled, Base::Clock::Now());
    clocks.Delta = Base::FromSeconds(Base::ToSeconds(clocks.Unscaled - last) * clocks.Scale);
    clocks.Scaled += clocks.Delta;
    ++clocks.FrameCount;

    // The rest of earlier frames counts towards the next step: 15 ms left over and 50 ms new make
    // 65 ms, which gives 3 steps and leaves 5 ms.
    const Base::Duration owed = clocks.SinceFixedStep + clocks.Delta;
    clocks.SinceFixedStep = owed % FixedDuration;
    // The rest was taken from the full amount, so steps above the limit are not made up later: 500
    // ms owes 25 steps and gives 16.
    return static_cast<int>(std::min(owed / FixedDuration, MaxFixedStepsPerFrame));
}

void Time::skipFrame() {
    clocks.Unscaled = Base::Clock::Now();
}

} // namespace Host
