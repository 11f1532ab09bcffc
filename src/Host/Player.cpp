#include "Host/Player.h"

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Base/MainLoop.h"
#include "Host/Audio/Mixer.h"
#include "Host/Device/Console.h"
#include "Host/Display/Window.h"
#include "Host/Input/Input.h"
#include "Host/Scene/Lifetime.h"
#include "Host/Scene/RoutineRunner.h"
#include "Host/Scene/Scene.h"
#include "Host/Scene/Schedule.h"
#include "Host/Scene/Time.h"
#include "Host/Tween/Tween.h"
#include "Host/Ui/Layout.h"

#include <atomic>
#include <csignal>
#include <optional>

namespace Host {
namespace {

using namespace std::chrono_literals;

/// The longest that a request to quit waits for the sleeping loop.
constexpr Base::Duration QuitLatency = 50ms;

struct {
    Base::Duration FrameTime = Base::Duration(1s) / 60;
    bool IsStarted = false;
    bool IsInFrame = false;
    bool IsPaused = false;
    bool RunsInBackground = false;
    bool HasQuit = false;
} player;

/// Empty when headless.
std::optional<Window>& window() {
    static Base::Immortal<std::optional<Window>> instance;
    return *instance;
}

void pumpWindow() {
    if (window()) {
        window()->PumpEvents();
    }
}

/// Also set by signal handlers.
std::atomic<bool> isQuitRequested = false;

/// Marks the frame as running. Its end frees destroyed objects, which is safe only with none of them on the stack.
class FrameScope {
public:
    FrameScope() {
        if (std::exchange(player.IsInFrame, true)) {
            throw Base::StateError("The player cannot be driven from inside a frame");
        }
    }
    ~FrameScope() {
        Lifetime::FreeRetired();
        player.IsInFrame = false;
    }
};

std::vector<Ref<Component>> allComponents(bool includeInactive) {
    std::vector<Ref<Component>> all;
    for (const Ref<Scenode>& root : Scene::Roots()) {
        const auto below = root->GetComponentsInChildren(Base::Type::Of<Component>(), includeInactive);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

void endScene() {
    // An object's end may make new ones. Should that go on and on, the game must still quit.
    constexpr int maxRounds = 8;
    for (int round = 0; round < maxRounds; ++round) {
        for (const Ref<Scenode>& root : Scene::Roots()) {
            Destroy(root);
        }
    }
    RoutineRunner::DropAll();
    Tween::DropAll();
    Lifetime::DestroyAllAssets();
}

void sleepUntil(Base::Duration moment) {
    do {
        Base::MainLoop::RunUntil(std::min(moment, Base::Clock::Now() + QuitLatency));
    } while (!isQuitRequested && Base::Clock::Now() < moment);
}

} // namespace

void Player::Start(const PlayerOptions& options) {
    if (std::exchange(player.IsStarted, true)) {
        throw Base::StateError("The host has been started already");
    }
    // A peer that hangs up is an error of that one write.
    std::signal(SIGPIPE, SIG_IGN);
    Base::SetUnhandledReporter([](const Base::Error& error) { Console::Write(Severity::Error, error.ToString()); });
    Device::Configure(options.Device);
    if (!options.Headless) {
        window().emplace(options.Title, Window::Listener{.OnPause = SetPaused, .OnClose = RequestQuit});
    }
    UseSoundDevice(!options.Headless);
    Time::start();
}

bool Player::IsDisplayAvailable() {
    return Window::IsDisplayAvailable();
}

void Player::QuitOnSignals() {
    // They stay in place for good, so that a second signal does not cut the saving short.
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int) { isQuitRequested = true; });
    }
}

void Player::Run() {
    QuitOnSignals();
    Base::Duration nextFrame = Base::Clock::Now();
    while (!isQuitRequested) {
        if (player.IsPaused && !player.RunsInBackground) {
            Time::skipFrame();
            pumpWindow();
        } else {
            RunFrame();
        }
        // Frames that were missed are not made up for.
        nextFrame = std::max(nextFrame + player.FrameTime, Base::Clock::Now());
        sleepUntil(nextFrame);
    }
}

void Player::RunFrame() {
    const FrameScope frame;
    const int fixedSteps = Time::beginFrame();
    pumpWindow();
    InputFeed::BeginFrame();

    Schedule::StartNewcomers();
    Schedule::Run(Schedule::Phase::Early);
    for (int step = 0; step < fixedSteps; ++step) {
        Schedule::Run(Schedule::Phase::Fixed);
    }
    Schedule::StartNewcomers();
    Schedule::Run(Schedule::Phase::Update);
    RoutineRunner::StepAll();
    Tween::StepAll();
    Schedule::Run(Schedule::Phase::Late);
    LayoutController::RebuildChanged();
    if (window()) {
        // A graphics device that fails must not end the game, which would then not save.
        Base::TryOrReport([] { window()->Draw(); });
    }
}

void Player::RequestQuit() {
    isQuitRequested = true;
}

void Player::Quit() {
    if (player.HasQuit) {
        return;
    }
    const FrameScope frame;
    player.HasQuit = true;
    RequestQuit();
    Schedule::Quit(allComponents(true));
    endScene();
    Base::MainLoop::Shutdown();
    window().reset();
}

void Player::SetPaused(bool isPaused) {
    if (std::exchange(player.IsPaused, isPaused) != isPaused) {
        Schedule::Pause(allComponents(false), isPaused);
    }
}

void Player::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond <= 0) {
        throw Base::ArgumentError(Base::Format("The frame rate must be positive, not {0}", framesPerSecond));
    }
    player.FrameTime = Base::Duration(1s) / framesPerSecond;
}

void Player::SetRunInBackground(bool run) {
    player.RunsInBackground = run;
}

void Player::SetKeepScreenAwake(bool keep) {
    if (window()) {
        window()->SetKeepScreenAwake(keep);
    }
}

bool Player::IsBatchMode() {
    return false;
}

} // namespace Host
