#include "VelkEngine/Cmds/GameCmdChannel.h"

#include "VelkLite/Logger/Log.h"

#include <utility>

namespace Tech::Velk::Orvan::Cmds {

void GameCmdChannel::Execute(std::shared_ptr<IGameCmd> cmd) {
    if (!cmd) {
        return;
    }
    queue_.push_back(std::move(cmd));
    if (!currentCmd_) {
        Run();
    }
}

void GameCmdChannel::Run() {
    // Both are looked at anew after each call: even a command's destructor may issue another.
    while (currentCmd_ || !queue_.empty()) {
        if (!currentCmd_) {
            startNext();
        } else if (!endCurrent()) {
            return;
        }
    }
}

void GameCmdChannel::Clear() {
    const auto dropped = std::exchange(queue_, {});
}

bool GameCmdChannel::endCurrent() {
    const auto cmd = currentCmd_;
    bool hasEnded = true;
    if (const auto error = Base::Try([&] { hasEnded = cmd->IsEnd(); })) {
        Log::Error(*error, "Execute Cmd.IsEnd() error, cmd={0}, msg={1}", cmd, error->Message());
    }
    if (hasEnded) {
        currentCmd_ = nullptr;
    }
    return hasEnded;
}

void GameCmdChannel::startNext() {
    const auto cmd = std::move(queue_.front());
    queue_.pop_front();
    // Current before it runs, so that what it issues for its own target waits.
    currentCmd_ = cmd;
    if (const auto error = Base::Try([&] { cmd->Execute(); })) {
        currentCmd_ = nullptr;
        Log::Error(*error, "Execute GameCmd error, cmd={0}, msg={1}", cmd, error->Message());
    }
}

} // namespace Tech::Velk::Orvan::Cmds
