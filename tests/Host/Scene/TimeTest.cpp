/*
 * Checks how scaled, unscaled and real time relate within a frame and from one frame to the next.
 * Watch takes a reading in each update, lets 5 ms pass on the test clock and reads again. The test
 * then compares two frames, the second at double scale, with the real time taken before the first.
 */
#include "Host/Scene/Time.h"

#include "Base/Clock.h"
#include "Base/Error.h"
#include "Host/Scene/Scenode.h"
#include "Support/HostTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Host {
namespace {

using namespace std::chrono_literals;
using Clocks = Support::HostTest;

/// What the clocks say in an update, before and after 5 ms pass within it.
struct Reading {
    double Scaled = 0;
    double Unscaled = 0;
    double Real = 0;
    double UnscaledLater = 0;
    double RealLater = 0;
    float Delta = 0;
};

struct Watch : Component {
    void OnUpdate() override {
        // Fills the first three fields in the order of their declaration, so that order must match
        // these arguments.
        Reading& reading = Readings.emplace_back(Time::Scaled(), Time::Unscaled(), Time::Real());
        reading.Delta = Time::Delta();
        Base::Clock::Advance(5ms);
        reading.UnscaledLater = Time::Unscaled();
        reading.RealLater = Time::Real();
    }

    std::vector<Reading> Readings;
};

TEST_F(Clocks, GameTimeRunsAtItsScaleAndFrameTimeHoldsWhileRealTimeGoesOn) {
    const double start = Time::Real();
    const Ref<Watch> watch = Scenode::New()->AddComponent<Watch>();
    Support::RunFrames();
    Time::SetScale(2);
    Support::RunFrames();

    // The first frame comes 20 ms after the start, the second 25 ms after the first.
    ASSERT_EQ(watch->Readings.size(), 2U);
    const Reading& first = watch->Readings[0];
    const Reading& second = watch->Readings[1];
    EXPECT_NEAR(first.Unscaled - start, 0.020, 1e-9);
    EXPECT_NEAR(first.Scaled - start, 0.020, 1e-9);
    EXPECT_NEAR(first.Delta, 0.020, 1e-6);
    EXPECT_EQ(first.Real, first.Unscaled);
    EXPECT_EQ(first.UnscaledLater, first.Unscaled);
    EXPECT_NEAR(first.RealLater - first.Real, 0.005, 1e-9);

    EXPECT_NEAR(second.Unscaled - start, 0.045, 1e-9);
    // The 25 ms between the frames count double: 0.020 + 2 * 0.025 = 0.070. The first frame keeps
    // its single scale.
    EXPECT_NEAR(second.Scaled - start, 0.070, 1e-9);
    EXPECT_NEAR(second.Delta, 0.050, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 2);

    // NaN needs its own case because it compares false with both ends of a range. A refused value
    // leaves the scale at 2.
    for (const float wrong : {-0.5F, 100.5F, NAN}) {
        EXPECT_THROW(Time::SetScale(wrong), Base::ArgumentError) << wrong;
    }
    EXPECT_EQ(Time::Scale(), 2);
}

} // namespace
} // namespace Host
