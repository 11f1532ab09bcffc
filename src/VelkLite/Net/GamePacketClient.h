#pragma once

#include "VelkLite/Net/GameDataPacket.h"
#include "VelkLite/Net/GameSocketClient.h"

namespace Tech::Velk::Net {

/// A client that exchanges packets, back to back and never scrambled. Derive from it and override `OnPacket`.
/// A packet with a bad length (see `GameDataPacket::BadLength`) is logged and ends the connection.
class GamePacketClient : public GameSocketClient {
public:
    using GameSocketClient::GameSocketClient;

    using GameSocketClient::Send;
    Base::Task<> Send(const GameDataPacket& packet) { return Send(packet.ToBytes()); }

    /// Sends a packet whose sign, time and info are 0.
    Base::Task<> SendPacket(int code, Base::Bytes data);
    Base::Task<> SendPacket(int code, std::string_view data);

protected:
    void OnData(Base::ByteSpan data) override;

    /// If it fails, the packets behind this one wait until more data arrives.
    virtual void OnPacket(const GameDataPacket& packet);

private:
    void forgetReceived() final { buffer_.Clear(); }

    Data::ByteBuffer buffer_;
};

} // namespace Tech::Velk::Net
