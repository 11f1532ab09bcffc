#pragma once

#include <cstdint>

namespace Host {

/// The host's three clocks, in seconds since start-up. All follow `Base::Clock`.
class Time {
public:
    Time() = delete;

    /// Game time at the start of this frame. It runs at `Scale`.
    static double Scaled();
    /// Real time at the start of this frame.
    static double Unscaled();
    /// Real time now.
    static double Real();

    /// Game time between the last frame and this one.
    static float Delta();

    static float Scale();
    static void SetScale(float scale);

    /// The number of frames begun so far.
    static std::int64_t FrameCount();
};

} // namespace Host
