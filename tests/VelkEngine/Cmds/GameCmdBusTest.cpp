/*
 * Checks that GameCmdBus keeps a separate queue for each target: commands of one target run one
 * after another, those of different targets at the same time. A command starts, is asked whether
 * it has ended, and then makes way for the next, at issue if the queue is idle and otherwise in a
 * later frame. The tests note starts as letters and compare the string.
 */
#include "VelkEngine/Cmds/GameCmdBus.h"

#include "Host/Scene/Scenode.h"
#include "Support/EngineTest.h"
#include "VelkEngine/Cmds/GameCmdProxy.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Cmds {
namespace {

using Support::RunFrames;

class GameCmdBusTest : public Support::EngineTest {
protected:
    /// A command that notes its start, and ends in the pass that is `frames` later.
    void Issue(ObjectKey target, char name, int frames = 0) {
        // The countdown belongs to the lambda's own copy, hence mutable. With frames = 1 the first
        // question sees 1 and answers no, the second sees 0 and answers yes.
        GameCmdBus::Execute(Base::New<GameCmdProxy>(
            target, [this, name] { started += name; }, [frames]() mutable { return frames-- == 0; }));
    }

    const std::shared_ptr<Base::Object> first = Base::New<Base::Object>();
    const std::shared_ptr<Base::Object> second = Base::New<Base::Object>();
    std::string started;
};

TEST_F(GameCmdBusTest, CommandsOfATargetTakeTurnsWhileTargetsRunSideBySide) {
    Issue(first, 'a', 3);
    Issue(first, 'b');
    Issue(first, 'c');
    Issue(second, 'x', 1);
    Issue(second, 'y');
    EXPECT_EQ(GameCmdBus::CmdCount(first), 3);
    // The question at issue and two frames make three, one too few for 'a', which needs four. 'x'
    // needs two, so 'y' has started. The next frame ends 'a', and both 'b' and 'c' run within it.
    RunFrames(2);
    EXPECT_EQ(started, "axy");
    RunFrames();
    EXPECT_EQ(started, "axybc");
    EXPECT_EQ(GameCmdBus::CmdCount(first), 0);
}

TEST_F(GameCmdBusTest, CommandIssuedForItsOwnTargetWaitsForTheIssuer) {
    GameCmdBus::Execute(Base::New<GameCmdProxy>(first, [&] {
        // Issued before the letter 'a' is noted, so a nested command that started at once would
        // give "ba".
        Issue(first, 'b');
        started += 'a';
    }));
    EXPECT_EQ(started, "ab");
}

TEST_F(GameCmdBusTest, ClearingLeavesTheRunningCommand) {
    for (const auto& target : {first, second}) {
        Issue(target, 'a', 1);
        Issue(target, 'b');
    }
    GameCmdBus::Clear(first);
    // The count includes the running command, which clearing does not touch.
    EXPECT_EQ(GameCmdBus::CmdCount(first), 1);
    EXPECT_EQ(GameCmdBus::CmdCount(second), 2);
    GameCmdBus::ClearAll();
    RunFrames(2);
    EXPECT_EQ(started, "aa");
}

TEST_F(GameCmdBusTest, CommandForAChannelThatThePassHasFoundIdleIsNotLost) {
    Issue(first, 'a');
    Issue(second, 'x', 1);
    GameCmdBus::Execute(Base::New<GameCmdProxy>(second, [&] {
        // 'b' needs a second question before 'c' can start, so the refilled queue must be visited
        // again in the next frame.
        Issue(first, 'b', 1);
        Issue(first, 'c');
    }));
    RunFrames(2);
    EXPECT_EQ(started, "axbc");
}

TEST_F(GameCmdBusTest, ChannelOfADestroyedSceneObjectRunsToItsEnd) {
    const auto node = Host::Scenode::New();
    Issue(node, 'a', 1);
    Host::Destroy(node);
    // A destroyed node still serves as a key, and its queue accepts new commands.
    Issue(node, 'b');
    EXPECT_EQ(GameCmdBus::CmdCount(node), 2);
    RunFrames();
    EXPECT_EQ(started, "ab");
}

TEST_F(GameCmdBusTest, FailingCommandIsLoggedAndTheNextStarts) {
    const auto fail = []() -> bool { throw Base::Error("broken"); };
    Issue(first, 'a', 1);
    // The end test would answer no for ever, so a command whose start fails has to be dropped
    // without asking it.
    GameCmdBus::Execute(Base::New<GameCmdProxy>(first, fail, [] { return false; }));
    GameCmdBus::Execute(Base::New<GameCmdProxy>(first, nullptr, fail));
    Issue(first, 'b');
    // Issued last but logged first: a null target is refused at once, while the failing commands
    // wait behind 'a' for the next frame.
    Issue(nullptr, 'n');
    RunFrames();
    EXPECT_EQ(started, "ab");
    EXPECT_THAT(Logs().Errors(),
                testing::ElementsAre("Target object is null, cmd=Tech.Velk.Orvan.Cmds.GameCmdProxy",
                                     "Execute GameCmd error, cmd=Tech.Velk.Orvan.Cmds.GameCmdProxy, msg=broken",
                                     "Execute Cmd.IsEnd() error, cmd=Tech.Velk.Orvan.Cmds.GameCmdProxy, msg=broken"));
}

} // namespace
} // namespace Tech::Velk::Orvan::Cmds
