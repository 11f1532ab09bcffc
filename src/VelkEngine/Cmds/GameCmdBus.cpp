/*
 * Gives each target its own command channel, made on the first command and dropped by the frame
 * pass once it is empty. `Execute` queues there and may start the command at once; `OnFrame` lets
 * the channels end what has finished and start what waits. `Channels` finds a channel by target
 * and `ChannelsList` holds the same channels for walking, so both must be changed together.
 */
#include "VelkEngine/Cmds/GameCmdBus.h"

#include "Base/Immortal.h"
#include "VelkEngine/Cmds/GameCmdChannel.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Sys/ScalableList.h"

#include <unordered_map>

namespace Tech::Velk::Orvan::Cmds {
namespace {

struct State {
    // The first use of the bus hooks the pass into the frame beat.
    State() { Core::VelkEngine::BEAT_BY_FRAME.Add(&GameCmdBus::OnFrame); }

    std::unordered_map<Base::Identity, std::shared_ptr<GameCmdChannel>> Channels;
    Sys::ScalableList<GameCmdChannel> ChannelsList;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

std::shared_ptr<GameCmdChannel> findChannel(ObjectKey target) {
    const auto found = state().Channels.find(target.GetIdentity());
    return found != state().Channels.end() ? found->second : nullptr;
}

} // namespace

void GameCmdBus::Execute(std::shared_ptr<IGameCmd> cmd) {
    if (!cmd) {
        return;
    }
    const ObjectKey target = cmd->Target();
    if (!target) {
        Log::Error("Target object is null, cmd={0}", cmd);
        return;
    }
    auto channel = findChannel(target);
    if (!channel) {
        channel = Base::New<GameCmdChannel>(target.GetIdentity());
        // Registered before it runs: the command may start in this call and issue another for the
        // same target, which must find this channel.
        state().Channels.emplace(channel->TargetHash(), channel);
        state().ChannelsList.Add(channel);
    }
    channel->Execute(std::move(cmd));
}

int GameCmdBus::CmdCount(ObjectKey target) {
    const auto channel = findChannel(target);
    return channel ? channel->CmdCount() : 0;
}

void GameCmdBus::Clear(ObjectKey target) {
    if (const auto channel = findChannel(target)) {
        // The channel itself stays in the tables until a pass finds it idle.
        channel->Clear();
    }
}

void GameCmdBus::ClearAll() {
    for (GameCmdChannel* channel : state().ChannelsList) {
        channel->Clear();
    }
}

void GameCmdBus::OnFrame() {
    State& bus = state();
    if (bus.Channels.empty()) {
        return;
    }
    // Walks the list, not the map: a command may add a channel for a new target, and an insertion
    // can invalidate map iterators.
    for (GameCmdChannel* channel : bus.ChannelsList) {
        channel->Run();
    }
    // Only now is it known which are idle: a command may have issued one for a channel whose turn was over.
    std::erase_if(bus.Channels, [&](const auto& entry) {
        const bool isIdle = entry.second->CmdCount() == 0;
        if (isIdle) {
            bus.ChannelsList.Remove(entry.second);
        }
        return isIdle;
    });
}

} // namespace Tech::Velk::Orvan::Cmds
