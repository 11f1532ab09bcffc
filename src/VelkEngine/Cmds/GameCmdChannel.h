#pragma once

#include "VelkEngine/Cmds/IGameCmd.h"

#include <deque>

namespace Tech::Velk::Orvan::Cmds {

/// The commands of one target. Its owner keeps it alive for the length of each call.
class GameCmdChannel : public virtual Base::Object {
public:
    explicit GameCmdChannel(Base::Identity targetHash) : targetHash_(targetHash) {}

    Base::Identity TargetHash() const { return targetHash_; }
    std::shared_ptr<IGameCmd> CurrentCmd() const { return currentCmd_; }

    /// The current command and those that wait.
    int CmdCount() const { return static_cast<int>(queue_.size()) + (currentCmd_ ? 1 : 0); }

    /// Queues `cmd`, and runs the channel if it has no current command.
    void Execute(std::shared_ptr<IGameCmd> cmd);

    /// Ends and starts commands until one is still running or none is left.
    void Run();

    /// Drops the commands that wait.
    void Clear();

private:
    bool endCurrent();
    void startNext();

    Base::Identity targetHash_;
    std::shared_ptr<IGameCmd> currentCmd_;
    std::deque<std::shared_ptr<IGameCmd>> queue_;
};

} // namespace Tech::Velk::Orvan::Cmds
