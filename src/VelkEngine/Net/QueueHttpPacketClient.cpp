#include "VelkEngine/Net/QueueHttpPacketClient.h"

namespace Tech::Velk::Orvan::Net {

QueueHttpPacketClient::QueueHttpPacketClient(std::string url, std::optional<PacketKeys> keys, ExtraFun extraFun)
    : HttpPacketClient(std::move(url), std::move(keys)),
      extraFun_(std::move(extraFun)),
      requests_(*this, std::bind_front(&QueueHttpPacketClient::executeRequest, this), OnSendFailure::Rethrow) {}

Base::Task<HttpPacketResult> QueueHttpPacketClient::QueueRequest(std::shared_ptr<GameDataPacket> packet,
                                                                 std::string_view /*extra*/) {
    return requests_.Add(std::move(packet));
}

Base::Task<HttpPacketResult> QueueHttpPacketClient::QueueRequest(int code, int info, std::string_view text,
                                                                 std::string_view extra) {
    return QueueRequest(code, info, Base::ToBytes(text), extra);
}

Base::Task<HttpPacketResult> QueueHttpPacketClient::QueueRequest(int code, int info, Base::Bytes data,
                                                                 std::string_view extra) {
    return QueueRequest(NewPacket(code, info, std::move(data)), extra);
}

Base::Task<HttpPacketResult> QueueHttpPacketClient::executeRequest(std::shared_ptr<GameDataPacket> packet) {
    Log::Debug("Request queue size: {0}", requests_.WaitingCount() + 1);
    return Request(std::move(packet), extraFun_);
}

} // namespace Tech::Velk::Orvan::Net
