#pragma once

#include "VelkLite/Net/GameDataPacket.h"
#include "VelkLite/Net/GameSocketClient.h"

namespace Tech::Velk::Net {

/// A client that exchanges packets, back to back and never scrambled. Derive from it and override `OnPacket`.
/// A packet with a bad length (see `GameDataPacket::BadLength`) is logged and ends the connection. What has come of
/// a packet that a connection's end cuts off is dropped.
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

    /// Each packet in the order it came. A failure is logged, and the next packet follows; once the connection has
    /// been closed, none does.
    virtual void OnPacket(const GameDataPacket& packet);

    /// What has come of a packet that is not whole yet.
    const Data::ByteBuffer& Received() const { return buffer_; }

private:
    void forgetReceived() final { buffer_.Clear(); }

    Data::ByteBuffer buffer_;
};

} // namespace Tech::Velk::Net
