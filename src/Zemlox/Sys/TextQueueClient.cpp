/*
 * Sends text requests one at a time and turns each reply into a text or nothing. `TextRequest`
 * queues an item with its deadline, and `executeRequest` repeats it until the server is reached or
 * the deadline passes. Meanwhile `OnFrame` clears expired items from the queue, and changes of
 * connection and server errors go out on the message bus.
 */
#include "Zemlox/Sys/TextQueueClient.h"

#include "VelkEngine/Frames/FrameBus.h"
#include "VelkLite/Msg/MsgBus.h"
#include "VelkLite/Utils/StringUtils.h"

namespace Velk::Zemlox::Sys {

TextQueueClient::TextQueueClient(std::string url, std::optional<PacketKeys> keys, ExtraFun extraFun)
    : HttpPacketClient(std::move(url), std::move(keys)),
      extraFun_(std::move(extraFun)),
      requests_(*this, [this](TextRequestItem item) { return executeRequest(std::move(item)); }) {}

void TextQueueClient::OnConstructed() {
    HttpPacketClient::OnConstructed();
    // Done here and not in the constructor, where no shared pointer owns the object yet.
    FrameBus::Add(Base::Shared(this));
}

Base::Task<TextQueueClient::Answer> TextQueueClient::TextRequest(int op, std::string text, std::string_view /*extra*/,
                                                                 float timeout) {
    TextRequestItem item{op, std::move(text), std::nullopt};
    if (timeout > 0) {
        // The deadline is fixed on queuing, so waiting counts: with a time-out of 10 s, an item
        // that waits 8 s has 2 s left for its attempts. Zero or less means no deadline.
        item.Deadline = Base::Clock::Now() + Base::FromSeconds(timeout);
    }
    return requests_.Add(std::move(item));
}

void TextQueueClient::SetConnected(bool value) {
    // Listeners hear only of a change, not of each failed attempt.
    if (std::exchange(connected_, value) != value) {
        MsgBus::SendMsg(value ? Msg_Reconnected : Msg_Disconnected, "this", Base::Shared(this));
    }
}

float TextQueueClient::OnFrame(float /*time*/) {
    requests_.DropWaiting([](const TextRequestItem& item) { return item.IsTimeout(); });
    return 1;
}

void TextQueueClient::Dispose() {
    ClearWaitReqeusts();
    FrameBus::Remove(this);
}

Base::Task<TextQueueClient::Answer> TextQueueClient::executeRequest(TextRequestItem item) {
    // The deadline is tested between attempts, so it does not cut short one under way.
    while (!item.IsTimeout()) {
        Log::Debug("[OP][{0}] ← {1}", opName(item.OP), item.Text);
        const HttpPacketResult reply = co_await Request(item.OP, 0, item.Text, extraFun_);
        SetConnected(!reply.Result.IsNetworkError());
        if (!reply.Result.IsNetworkError()) {
            co_return readAnswer(item.OP, reply);
        }
    }
    co_return std::nullopt;
}

TextQueueClient::Answer TextQueueClient::readAnswer(int op, const HttpPacketResult& reply) {
    if (reply.Result.IsError()) {
        Log::Debug("[OP][{0}] → {1} {2}", opName(op), reply.Result.Code, reply.Result.Error);
        return std::nullopt;
    }
    // A reply without a packet gives an empty text, which still counts as an answer; failure is
    // `nullopt`.
    std::string answer = reply.Packet ? reply.Packet->GetStringData() : std::string();
    Log::Debug("[OP][{0}] → {1}", opName(op), answer);

    constexpr std::string_view errorPrefix = "ERROR:";
    if (answer.starts_with(errorPrefix)) {
        // "ERROR:12" gives the code 12, which listeners get through the bus while the caller sees
        // only `nullopt`.
        const int code = StringUtils::ToInt(answer.substr(errorPrefix.size()));
        MsgBus::SendMsg(Msg_ServerError, "this", Base::Shared(this), "code", code);
        return std::nullopt;
    }
    return answer;
}

} // namespace Velk::Zemlox::Sys
