#pragma once

#include "VelkEngine/Cmds/IGameCmd.h"

namespace Tech::Velk::Orvan::Cmds {

/// Runs the commands of one target one at a time and in order, and those of different targets side by side.
///
///     GameCmdBus::Execute(Base::New<GameCmdProxy>(door, [=] { open(door); }, [=] { return isOpen(door); }));
///
/// A command that fails is logged and counts as ended. The bus does not hold the target, and its commands run on if it
/// is destroyed. Main thread only.
class GameCmdBus {
public:
    GameCmdBus() = delete;

    /// Queues `cmd`; if its target is idle, it starts inside this call. Null is ignored, and a command without a
    /// target is logged and dropped.
    static void Execute(std::shared_ptr<IGameCmd> cmd);

    /// The running command of `target` and those that wait.
    static int CmdCount(ObjectKey target);

    // Both drop the commands that wait, and leave running ones alone.
    static void Clear(ObjectKey target);
    static void ClearAll();

    /// The pass, run by the frame beat after `FrameBus`.
    static void OnFrame();
};

} // namespace Tech::Velk::Orvan::Cmds
