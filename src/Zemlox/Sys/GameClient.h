#pragma once

#include "Zemlox/Sys/NamedValues.h"
#include "Zemlox/Sys/TextQueueClient.h"

namespace Velk::Zemlox::Sys {

/// The way to the game server: signed JSON requests, one at a time.
///
///     if (const auto answer = co_await Sys::SysConst::GameClient->Request(OpBuy, "item", item, "count", 2)) { ... }
class GameClient : public TextQueueClient {
public:
    static constexpr int OP_FLOW = 1000;

    GameClient(std::string url, std::optional<PacketKeys> keys);

    /// The members that every request carries, in place of any that it has of the same name.
    UrlParms FixedData;

    /// What follows every packet: the device's identity, "&" and the signature of the packet's time.
    static std::string BuilldExtra(const GameDataPacket& packet);

    /// `json` is an object, or null for an empty one. For `timeout`, see `TextRequest`.
    Base::Task<Answer> JsonRequest(int op, Base::Json json, float timeout = -1);

    /// `args` is pairs of a name and any value, and then optionally the time-out.
    template <class... Args>
    Base::Task<Answer> Request(int op, const Args&... args) {
        float timeout = -1;
        if constexpr (sizeof...(Args) % 2 == 1) {
            timeout = static_cast<float>(std::get<sizeof...(Args) - 1>(std::tie(args...)));
        }
        return request(op, NamedValues(args...), timeout);
    }

private:
    Base::Task<Answer> request(int op, const UrlParms& members, float timeout);
};

} // namespace Velk::Zemlox::Sys
