#include "Base/Files.h"
#include "Base/Strings.h"
#include "Host/Device/Console.h"
#include "Host/Scene/Scenode.h"
#include "Host/Scene/Time.h"
#include "Support/HostTest.h"
#include "Support/Paths.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Host {
namespace {

using namespace std::chrono_literals;
using Base::MainLoop;
using Players = Support::HostTest;

/// An interrupt and a request to terminate both end the game as a normal quit.
class QuitSignals : public Support::HostTest, public testing::WithParamInterface<int> {};

TEST_P(QuitSignals, RunAtTheTargetRateUntilASignalAndThenQuitInOrder) {
    static std::string order;
    struct Saver : Component {
        void OnQuit() override { order += "quit "; }
        void OnDestroy() override { order += "destroy "; }
    };
    Scenode::New()->AddComponent<Saver>();
    MainLoop::AtShutdown([] { order += "drain"; });
    Player::SetTargetFrameRate(2);
    MainLoop::PostAfter(2100ms, [] {
        std::raise(SIGPIPE);
        std::raise(GetParam());
    });

    Player::Run();
    Player::Quit();
    EXPECT_EQ(Time::FrameCount(), 5);
    EXPECT_LT(Time::Real(), 2.2);
    EXPECT_EQ(order, "quit destroy drain");
}

INSTANTIATE_TEST_SUITE_P(Players, QuitSignals, testing::Values(SIGINT, SIGTERM));

TEST_F(Players, HoldGameTimeWhilePausedUnlessTheyRunInTheBackground) {
    Player::SetTargetFrameRate(10);
    MainLoop::PostAfter(950ms, [] { Player::SetPaused(true); });
    MainLoop::PostAfter(4950ms, [] { Player::SetRunInBackground(true); });
    MainLoop::PostAfter(5950ms, Player::RequestQuit);

    Player::Run();
    EXPECT_EQ(Time::FrameCount(), 20);
    EXPECT_NEAR(Time::Scaled(), 1.9, 1e-6);
}

TEST(StartedPlayer, ReportsFailuresToTheConsoleAndRefusesAFrameWithinAFrame) {
    struct Reckless : Component {
        void OnUpdate() override { Player::RunFrame(); }
    };
    std::string errors;
    Player::Start({});
    Console::Redirect(
        [&](Severity severity, std::string_view text) { errors += severity == Severity::Error ? text : ""; });
    Scenode::New()->AddComponent<Reckless>();
    Player::RunFrame();
    Player::Quit();
    Console::Redirect(nullptr);

    EXPECT_THAT(errors, testing::HasSubstr("from inside a frame"));
}

TEST(StartedPlayer, TakesTheDisplaysDpiIfThatIsCredibleAndNoneWasGiven) {
    Screen::SetDisplayDpi(0);
    EXPECT_EQ(Screen::Dpi(), 160);
    Screen::SetDisplayDpi(96);
    EXPECT_EQ(Screen::Dpi(), 96);
    Player::Start({.Device = {.Screen = {.Dpi = 320}}});
    EXPECT_EQ(Screen::Dpi(), 320);
    Player::Quit();
}

TEST(StartedPlayer, DescribesTheDeviceItWasGiven) {
    const auto data = Support::NewTempDir() / "new/data";
    ::setenv("LC_ALL", "zh_TW.UTF-8", 1);
    Player::Start(
        {.Device = {.Profile = Profile::IOS, .DataDir = data, .Screen = {.InsetTop = 40, .InsetBottom = 10}}});
    Screen::Resize({300, 600});

    EXPECT_TRUE(is_directory(data));
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 10, 300, 550}));
    EXPECT_EQ(Device::SystemLanguage(), Language::ChineseTraditional);
    EXPECT_EQ(Device::Info().Region, "TW");
    EXPECT_EQ(Device::Info().Type, DeviceType::Handheld);
    EXPECT_THAT(Device::Info().Id, testing::MatchesRegex("[0-9a-f]{32}"));
    if (std::filesystem::exists("/etc/machine-id")) {
        EXPECT_NE(Device::Info().Id, Base::Trim(Base::ReadAllText("/etc/machine-id")));
    }
    Player::Quit();
}

} // namespace
} // namespace Host
