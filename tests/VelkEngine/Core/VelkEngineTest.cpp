/*
 * Checks VelkEngine from its start to the exit message: the order of work in a frame, stopping,
 * delayed calls, pause messages, plugins and platform flags. Tests on EngineTest find a running
 * engine, while those on EngineStartTest call Start themselves or check what happens without it.
 * Most of them gather calls or log lines in a vector and compare the whole sequence.
 */
#include "VelkEngine/Core/VelkEngine.h"

#include "Host/Device/Console.h"
#include "Host/Scene/Time.h"
#include "Support/EngineTest.h"
#include "Support/UnhandledErrors.h"
#include "VelkEngine/Core/VelkEngineCom.h"
#include "VelkEngine/Core/VelkPlugins.h"
#include "VelkLite/Msg/MsgBus.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <clocale>
#include <locale>

namespace Tech::Velk::Orvan::Core {
namespace {

using namespace std::chrono_literals;
using namespace Support;
using namespace testing;

class VelkEngineTest : public EngineTest {
protected:
    auto Note(std::string text) {
        return [this, text] { calls.push_back(text); };
    }

    // Messages with data are noted with their "time" value, those without data by name alone. The
    // lambda keeps the bare pointer, so the name has to outlive the listener.
    void Listen(const char* name) {
        Msg::MsgBus::AddListener(name, [this, name](Msg::MsgData* msg) {
            calls.push_back(msg ? Base::Format("{0} {1}", name, msg->GetFloat("time")) : name);
        });
    }

    std::vector<std::string> calls;
};

TEST_F(VelkEngineTest, FrameRunsQueuedActionsAndThenTheBeats) {
    // Subscribed in the reverse of the expected order, so that the result cannot come from the
    // order of adding.
    VelkEngine::BEAT_BY_POST_FRAME.Add(Note("post"));
    VelkEngine::BEAT_BY_FRAME.Add([&] { VelkEngine::NextFrameInvoke(Note("from beat")); });
    VelkEngine::BEAT_BY_FRAME.Add(Note("frame"));
    VelkEngine::BEAT_BY_PRE_FRAME.Add(Note("pre"));
    VelkEngine::NextFrameInvoke([&] {
        // Queued while the queue is being worked off, it still runs in the same frame, after
        // "second". The error thrown next is logged and stops neither. An action queued from a
        // beat is too late for its frame and opens the following one.
        VelkEngine::NextFrameInvoke(Note("nested"));
        throw Base::Error("broken");
    });
    VelkEngine::NextFrameInvoke(Note("second"));

    RunFrames(2);

    EXPECT_THAT(calls, ElementsAre("second", "nested", "pre", "frame", "post", "from beat", "pre", "frame", "post"));
    EXPECT_THAT(Logs().Errors(), ElementsAre("Execute next frame action error"));
}

TEST_F(VelkEngineTest, FailingSubscriberEndsTheFramesBeats) {
    UnhandledErrors unhandled;
    // Unlike a queued action, a failing beat is not caught by the engine: the error surfaces as
    // unhandled, and the post-frame beat is skipped.
    VelkEngine::BEAT_BY_FRAME.Add([] { throw Base::Error("broken"); });
    VelkEngine::BEAT_BY_POST_FRAME.Add(Note("post"));
    RunFrames();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(unhandled.Messages, ElementsAre("broken"));
}

TEST_F(VelkEngineTest, StopHoldsEverythingBackUntilTheObjectIsActivated) {
    VelkEngine::BEAT_BY_FIXED_FRAME.Add(Note("fixed"));
    VelkEngine::NextFrameInvoke(Note("action"));
    VelkEngine::DelayInvoke(0.01F, Note("delayed"));
    VelkEngine::Stop();
    RunFrames(3);
    EXPECT_THAT(calls, IsEmpty());

    VelkEngine::VelkObj()->SetActive(true);
    RunFrames(2);
    // The fixed beat may come more than once and the order is not the point here, so the check
    // asks merely that all three are present.
    EXPECT_THAT(calls, IsSupersetOf({"fixed", "action", "delayed"}));
    EXPECT_THAT(Logs().Errors(), IsEmpty());
}

TEST_F(VelkEngineTest, DelayedCallWaitsInScaledTime) {
    Host::Time::SetScale(0.5F);
    VelkEngine::DelayInvoke(1, Note("delayed"));
    // At half speed a delay of 1 second takes 2 real seconds: not yet over after 1.9, over after
    // 2.9.
    RunFor(1900ms);
    EXPECT_THAT(calls, IsEmpty());
    RunFor(1s);
    EXPECT_THAT(calls, ElementsAre("delayed"));
}

TEST_F(VelkEngineTest, EachRealPauseAndResumeSendsTheTimeSinceTheLast) {
    Listen(VelkEngine::MSG_Active);
    Listen(VelkEngine::MSG_Inactive);
    // Repeats the state the engine is already in, as does the later call with false after the
    // pause. Neither may send a message or restart the measured time, which is why the list holds
    // just two entries, 100 and 60.5 seconds.
    VelkEngine::_onActive(true);
    PassTime(100s);
    Host::Player::SetPaused(true);
    VelkEngine::_onActive(false);
    EXPECT_FALSE(VelkEngine::IsActive());
    PassTime(60500ms);
    Host::Player::SetPaused(false);
    EXPECT_THAT(calls, ElementsAre("Inactive@VelkEngine 100", "Active@VelkEngine 60.5"));
}

TEST_F(VelkEngineTest, SurplusEngineNeitherBeatsNorUsesUpTheExitMessage) {
    Listen(VelkEngine::MSG_ExitGame);
    VelkEngine::BEAT_BY_FRAME.Add(Note("frame"));
    VelkEngine::Start();
    const auto surplus = Host::Scenode::New();
    surplus->AddComponent<VelkEngineCom>();
    RunFrames();
    // Destroying the surplus component must not count as leaving the game. Otherwise the message
    // would already be spent when Quit comes, or would be sent twice.
    Host::Destroy(surplus);
    EXPECT_FALSE(VelkEngine::IsExitGame());

    Host::Player::Quit();

    EXPECT_THAT(calls, ElementsAre("frame", "ExitGame@VelkEngine"));
    EXPECT_THAT(Logs().Errors(), ElementsAre("Repeatedly initialized the game engine",
                                             "Found that there are multiple VelkEngineCom components"));
}

using EngineStartTest = HostTest;

// Kept out of line so that the logged stack can contain the function's name. The wait makes the
// error arise after the caller has moved on.
[[gnu::noinline]] Base::Task<> failAfterAWait() {
    co_await Base::Delay(1ms);
    throw Base::StateError("out of stock");
}

TEST_F(EngineStartTest, FailureThatNothingAwaitsIsLoggedAsAnErrorWithItsStackOnceTheEngineHasStarted) {
    VelkEngine::Start(false);
    std::vector<std::string> errors;
    Host::Console::Redirect([&](Host::Severity severity, std::string_view line) {
        if (severity == Host::Severity::Error) {
            errors.emplace_back(line);
        }
    });
    // The task is dropped on purpose, so no one is left to receive its error.
    failAfterAWait();
    RunFrames(2);
    // Must come before the vector goes out of scope, as the redirected console holds a reference
    // to it.
    Host::Console::Redirect(nullptr);
    EXPECT_THAT(errors, ElementsAre(AllOf(StartsWith("[ERROR] Unhandled error : out of stock ... VelkEngineStart.cpp:"),
                                          HasSubstr("Base.StateError: out of stock"), HasSubstr("failAfterAWait"))));
}

TEST_F(EngineStartTest, RoutinesAreRefusedBeforeTheStart) {
    const LogCapture log;
    // The body fails the test if it ever runs. This call and the two after it account for the
    // three errors.
    VelkEngine::DelayInvoke(0, [] { FAIL(); });
    EXPECT_EQ(VelkEngine::StartAsyncOperation(Base::New<Host::AsyncOperation>(), nullptr), 0U);
    VelkEngine::StopRoutine(1);
    EXPECT_THAT(log.Errors(), AllOf(SizeIs(3), Each("Please initialize the game engine first")));
}

TEST_F(EngineStartTest, StartMakesTheClassicLocaleTheDefault) {
    // Setting a named locale globally changes the C library's locale too, so both have to be back
    // at "C" after the start.
    std::locale::global(std::locale("C.UTF-8"));
    VelkEngine::Start(false);
    EXPECT_EQ(std::locale().name(), "C");
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), "C");
}

TEST_F(EngineStartTest, PluginsOfPluginModulesAndThenOfTheApplicationAreAllMadeBeforeAnyStarts) {
    // PluginModulePath is loaded last although its plugins are expected first, so the order of
    // creation cannot come from the order of loading.
    for (const char* path : {ApplicationModulePath, OtherModulePath, PluginModulePath}) {
        ASSERT_TRUE(dlopen(path, RTLD_NOW)) << dlerror();
    }
    std::vector<std::string> lines;
    Host::Console::Redirect([&](Host::Severity, std::string_view line) { lines.emplace_back(line); });
    VelkEngine::Start(false);
    Host::Console::Redirect(nullptr);

    std::erase_if(lines, [](const std::string& line) { return line.starts_with("[DEBUG]"); });
    EXPECT_THAT(
        lines,
        ElementsAre(
            HasSubstr("Velk Game Engine (Release) -> -> ->"), HasSubstr("Add game plugin : Probe.NeedsArgument"),
            HasSubstr("Create game plugin Probe.NeedsArgument error : "), HasSubstr("Add game plugin : Probe.Failing"),
            HasSubstr("Add game plugin : Probe.Working"), HasSubstr("Add game plugin : Probe.OfApplication"),
            HasSubstr("Init game plugin Probe.Failing error : no service"), HasSubstr("Working starts among 3")));
    // Failing stays in the list even though its start threw.
    EXPECT_EQ(VelkPlugins::Plugins().size(), 3U);
}

class AndroidEngineTest : public EngineTest {
    // Sets the device profile from which the engine's platform flags are expected to follow.
    void Configure(Host::PlayerOptions& options) override { options.Device.Profile = Host::Profile::Android; }
};

TEST_F(AndroidEngineTest, PlatformFlagsFollowTheProfile) {
    EXPECT_TRUE(VelkEngine::IsAndroid() && VelkEngine::IsMobile());
    EXPECT_FALSE(VelkEngine::IsIOS() || VelkEngine::InEditor());
}

} // namespace
} // namespace Tech::Velk::Orvan::Core
