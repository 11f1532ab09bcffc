#include "VelkEngine/Net/HttpPacketClient.h"

#include "Base/Json.h"
#include "Base/Settings.h"
#include "VelkEngine/Core/GameTime.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Logger/Log.h"

#include <algorithm>

namespace Tech::Velk::Orvan::Net {
namespace {

/// Room in a reply for the text behind its packet.
constexpr std::uint64_t ExtraTextBytes = 64 << 10;

/// The longest reply that is read: the Base64 text of the largest packet, a blank and its extra text.
std::uint64_t maxReplyBytes() {
    const std::uint64_t wireBytes = GameDataPacket::HEADER_SIZE + Base::Settings::MaxPacketBytes();
    return (wireBytes + 2) / 3 * 4 + 1 + ExtraTextBytes;
}

/// How many of a client's latest answered packet times are remembered, to know an answer that carries one again.
constexpr std::size_t RememberedTimes = 256;

/// Whether `answer` may be the answer to `request`: it carries its code, and not the time of a request of the client's
/// that has had its answer. A server may stamp an answer with a time of its own, so only such a time tells.
bool isAnswerTo(const GameDataPacket& answer, const GameDataPacket& request, const std::deque<std::int64_t>& answered) {
    return answer.Code == request.Code &&
           (answer.Time == request.Time || std::ranges::find(answered, answer.Time) == answered.end());
}

} // namespace

HttpPacketResult::HttpPacketResult(Utils::WebRequestResult result, const std::optional<PacketKeys>& keys)
    : PacketBody(result.IsSuccess() ? Decode(Base::AsText(result.Data), keys) : PacketBody()),
      Result(std::move(result)) {}

Base::Task<HttpPacketResult> HttpPacketClient::Request(std::shared_ptr<GameDataPacket> packet, ExtraFun extraFun) {
    if (packet && packet->Time <= 0) {
        packet->Time = Core::GameTime::GetUniqueMSTimeStamp();
    }
    const GameDataPacket none;
    const std::string extra = extraFun ? extraFun(packet ? *packet : none) : std::string();
    // Copied, because a client that no `shared_ptr` owns may be gone when the reply comes.
    const std::string url = url_;
    const std::shared_ptr<std::deque<std::int64_t>> answered = answeredTimes_;
    HttpPacketResult reply = co_await RequestAsync(PacketBody::Encode(packet.get(), keys_, extra));
    if (!packet) {
        co_return reply;
    }
    if (reply.Packet && !isAnswerTo(*reply.Packet, *packet, *answered)) {
        Log::Error("Packet request fail. url={0}, code={1}, time={2}, answered with code={3}, time={4}", url,
                   packet->Code, packet->Time, reply.Packet->Code, reply.Packet->Time);
        reply = HttpPacketResult(
            {Host::WebResult::ProtocolError, reply.Result.Code, std::string("The answer is another request's")}, {});
    }
    answered->push_back(packet->Time);
    if (answered->size() > RememberedTimes) {
        answered->pop_front();
    }
    co_return reply;
}

Base::Task<HttpPacketResult> HttpPacketClient::Request(int code, int info, std::string_view text, ExtraFun extraFun) {
    return Request(code, info, Base::ToBytes(text), std::move(extraFun));
}

Base::Task<HttpPacketResult> HttpPacketClient::Request(int code, int info, Base::Bytes data, ExtraFun extraFun) {
    return Request(NewPacket(code, info, std::move(data)), std::move(extraFun));
}

Base::Task<HttpPacketResult> HttpPacketClient::RequestAsync(std::string postData) {
    // Copied, because a client that no `shared_ptr` owns may be gone when the reply comes.
    const std::optional<PacketKeys> keys = keys_;
    auto result =
        co_await Utils::WebUtils::Post(url_, {}, std::move(postData), nullptr, 10, AttemptTimeout, maxReplyBytes());
    co_return HttpPacketResult(std::move(result), keys);
}

std::shared_ptr<GameDataPacket> HttpPacketClient::NewPacket(int code, int info, Base::Bytes data) {
    return Base::New<GameDataPacket>(GameDataPacket{.Code = code, .Info = info, .Data = std::move(data)});
}

Base::Task<Base::Json> HttpPacketClient::requestJson(int code, int info, Base::Json json, ExtraFun extraFun) {
    const std::string text = json.is_null() ? "{}" : Base::JsonText(json);
    const HttpPacketResult reply = co_await Request(code, info, text, std::move(extraFun));
    const std::string answer = reply.Packet ? reply.Packet->GetStringData() : std::string();
    co_return answer.empty() ? Base::Json() : Base::ParseJson(answer);
}

} // namespace Tech::Velk::Orvan::Net
