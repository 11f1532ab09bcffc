#pragma once

#include <cstdint>

namespace Host {

/// The host's three clocks, in seconds since start-up. All follow `Base::Clock`.
class Time {
public:
    Time() = delete;

    /// The game time between two `OnFixedUpdate`.
    static constexpr float FixedStep = 0.02F;
    /// Covers the rounding of a length of time given as a `float`, which would else often cost a whole frame.
    static constexpr double Tolerance = 1e-4;

    /// Game time at the start of this frame. It runs at `Scale`.
    static double Scaled();
    /// Real time at the start of this frame.
    static double Unscaled();
    /// Real time now.
    static double Real();

    /// Game time between the last frame and this one.
    static float Delta();

    static float Scale();
    /// Throws `Base::ArgumentError` unless `scale` is from 0 to 100.
    static void SetScale(float scale);

    /// The number of frames begun so far.
    static std::int64_t FrameCount();

    /// Whether game time has reached `moment`, within `Tolerance`.
    static bool HasReached(double moment);

private:
    friend class Player;

    static void start();
    /// Gives the number of fixed steps that are due.
    static int beginFrame();
    /// Keeps the time since the last frame out of the game time.
    static void skipFrame();
};

} // namespace Host
