#include "VelkLite/Net/GamePacketClient.h"

#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Net {

Base::Task<> GamePacketClient::SendPacket(int code, Base::Bytes data) {
    return Send(GameDataPacket{.Code = code, .Data = std::move(data)});
}

Base::Task<> GamePacketClient::SendPacket(int code, std::string_view data) {
    return SendPacket(code, Base::ToBytes(data));
}

void GamePacketClient::OnData(Base::ByteSpan data) {
    buffer_.Write(data);
    while (!hasClosed()) {
        const auto packet = GameDataPacket::From(buffer_);
        if (!packet) {
            break;
        }
        if (const auto error = Base::Try([&] { OnPacket(*packet); })) {
            Log::Error(*error, "Receive socket data error, socket={0}, msg={1}", GetSocket(), error->Message());
        }
    }
    if (hasClosed()) {
        return;
    }
    if (const auto length = GameDataPacket::BadLength(buffer_)) {
        Log::Error("Bad packet length {0}, socket={1}", *length, GetSocket());
        buffer_.Clear();
        Close();
    }
}

void GamePacketClient::OnPacket(const GameDataPacket& packet) {
    Log::Debug("On packet, code={0}, data={1} bytes", packet.Code, packet.DataSize());
}

} // namespace Tech::Velk::Net
