#pragma once

#include "VelkEngine/Net/HttpPacketClient.h"
#include "VelkEngine/Net/RequestQueue.h"

namespace Tech::Velk::Orvan::Net {

/// A packet client that can also send its requests one at a time, in order.
class QueueHttpPacketClient : public HttpPacketClient {
public:
    QueueHttpPacketClient(std::string url, std::optional<PacketKeys> keys, ExtraFun extraFun);

    /// `Request`, once the requests queued earlier have finished. `extra` is not used: the extra text is always that
    /// of the constructor's function. If that throws, this request fails and the queue goes on.
    Base::Task<HttpPacketResult> QueueRequest(std::shared_ptr<GameDataPacket> packet, std::string_view extra = {});
    Base::Task<HttpPacketResult> QueueRequest(int code, int info, std::string_view text, std::string_view extra = {});
    Base::Task<HttpPacketResult> QueueRequest(int code, int info, Base::Bytes data, std::string_view extra = {});

private:
    Base::Task<HttpPacketResult> executeRequest(std::shared_ptr<GameDataPacket> packet);

    const ExtraFun extraFun_;
    RequestQueue<std::shared_ptr<GameDataPacket>, HttpPacketResult> requests_;
};

} // namespace Tech::Velk::Orvan::Net
