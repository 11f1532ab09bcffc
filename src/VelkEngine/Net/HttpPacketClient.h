#pragma once

#include "Base/JsonRecord.h"
#include "Base/Object.h"
#include "Base/Task.h"
#include "VelkEngine/Net/PacketBody.h"
#include "VelkEngine/Utils/WebRequestResult.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace Tech::Velk::Orvan::Net {

/// The HTTP `Result` of a packet request, and the reply's `Packet` and `Extra` as far as there are any.
struct HttpPacketResult : PacketBody {
    HttpPacketResult() = default;
    HttpPacketResult(Utils::WebRequestResult result, const std::optional<PacketKeys>& keys);

    Utils::WebRequestResult Result;
};

/// Posts one packet per request and decodes the packet that comes back. Requests run side by side, each with ten
/// attempts; one that fails gives a result without a packet. Main thread only.
class HttpPacketClient : public virtual Base::Object {
public:
    /// Makes the text that is sent behind a packet, such as a signature. The packet's time is set by then.
    using ExtraFun = std::function<std::string(const GameDataPacket& packet)>;

    /// In seconds, for each attempt of the requests made from now on; 0 or less is none. An attempt that runs out is
    /// repeated although the server may have acted on it, so set this only around requests that can bear that.
    int AttemptTimeout = -1;

    /// Without `keys`, packets travel unscrambled.
    HttpPacketClient(std::string url, std::optional<PacketKeys> keys) : url_(std::move(url)), keys_(std::move(keys)) {}

    const std::string& Url() const { return url_; }
    const std::optional<PacketKeys>& Keys() const { return keys_; }

    /// A packet whose time is not positive gets a unique one from the game clock, and keeps it. For a null packet
    /// only the extra text is sent, made from an empty packet. An answer whose packet has another code, or the time of
    /// one of this client's latest requests that have had their answers, is meant for another request: it gives a
    /// `ProtocolError` with no packet. The answer's time may otherwise be the server's own.
    Base::Task<HttpPacketResult> Request(std::shared_ptr<GameDataPacket> packet, ExtraFun extraFun = nullptr);
    Base::Task<HttpPacketResult> Request(int code, int info, std::string_view text, ExtraFun extraFun = nullptr);
    Base::Task<HttpPacketResult> Request(int code, int info, Base::Bytes data, ExtraFun extraFun = nullptr);

    /// Sends a node, "{}" for a null one, and gives the reply's: null if there is no packet or no text in it.
    /// Fails with `Base::FormatError` if the text is not JSON.
    template <std::same_as<Base::Json> Json> // A template, because a literal text would also convert to a node.
    Base::Task<Json> Request(int code, int info, const Json& json, ExtraFun extraFun = nullptr) {
        return requestJson(code, info, json, std::move(extraFun));
    }

    /// Posts a body that is ready-made.
    Base::Task<HttpPacketResult> RequestAsync(std::string postData);

protected:
    static std::shared_ptr<GameDataPacket> NewPacket(int code, int info, Base::Bytes data);

private:
    Base::Task<Base::Json> requestJson(int code, int info, Base::Json json, ExtraFun extraFun);

    const std::string url_;
    const std::optional<PacketKeys> keys_;
    /// The times of the latest packets answered, shared with the requests under way.
    std::shared_ptr<std::deque<std::int64_t>> answeredTimes_ = std::make_shared<std::deque<std::int64_t>>();
};

} // namespace Tech::Velk::Orvan::Net
