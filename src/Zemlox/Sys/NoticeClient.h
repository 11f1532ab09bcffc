#pragma once

#include "VelkEngine/Frames/IOnFrame.h"
#include "VelkLite/Net/GamePacketClient.h"
#include "Zemlox/Sys/NamedValues.h"

namespace Velk::Zemlox::Sys {

/// A connection to a server that pushes notices. It introduces the device each time it connects, and sends a
/// heartbeat about every 35 s. Nothing happens until `Connect`. Main thread only.
class NoticeClient : public GamePacketClient, public IOnFrame {
public:
    using PacketHandler = std::function<void(const GameDataPacket& packet)>;

    /// `onPacket` may be null.
    NoticeClient(std::string host, int port, int initCode, int beatCode, std::string userId, PacketHandler onPacket);

    /// Sends a JSON object made of pairs of a name and any value.
    template <class... Args>
        requires(sizeof...(Args) % 2 == 0)
    Base::Task<> SendJson(int op, const Args&... pairs) {
        return SendPacket(op, ObjectText(NamedValues(pairs...)));
    }

    float OnFrame(float time) override;

protected:
    void OnStart() override;
    void OnEnd() override;
    void OnPacket(const GameDataPacket& packet) override;

private:
    void sendIdentity(int code);

    const int initCode_;
    const int beatCode_;
    const std::string userId_;
    const PacketHandler onPacket_;
    float sinceHeartbeat_ = 0;
};

} // namespace Velk::Zemlox::Sys
