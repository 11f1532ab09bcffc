/*
 * Checks that FPS is the mean of the rates of the last ten frames that took time.
 */
#include "Zemlox/Com/FPSCom.h"

#include "Host/Scene/Scenode.h"
#include "Support/HostTest.h"

namespace Velk::Zemlox::Com {
namespace {

using FrameRate = Support::HostTest;

TEST_F(FrameRate, IsTheMeanOfTheLastTenFramesThatTookTime) {
    Host::Scenode::New("Counter")->AddComponent<FPSCom>();
    Support::RunFrames(20);
    // No time passes before this frame, so it must not count.
    Host::Player::RunFrame();
    EXPECT_EQ(FPSCom::FPS, 50);

    Support::PassTime(std::chrono::milliseconds(100));
    Host::Player::RunFrame();
    // Nine frames at 50 and one of 100 ms, a rate of 10, give 460 / 10.
    EXPECT_EQ(FPSCom::FPS, 46);
}

} // namespace
} // namespace Velk::Zemlox::Com
