/*
 * Turns named values into a JSON object, lays `FixedData` over it and queues its text with the
 * base class, which calls `BuilldExtra` to sign the packets.
 */
#include "Zemlox/Sys/GameClient.h"

#include "Base/Json.h"
#include "Zemlox/Sys/SysConst.h"

namespace Velk::Zemlox::Sys {

GameClient::GameClient(std::string url, std::optional<PacketKeys> keys)
    : TextQueueClient(std::move(url), std::move(keys), BuilldExtra) {}

std::string GameClient::BuilldExtra(const GameDataPacket& packet) {
    return SysConst::UCID + "&" + SysConst::Signature(packet.Time);
}

Base::Task<GameClient::Answer> GameClient::JsonRequest(int op, Base::Json json, float timeout) {
    // Merged when the request is queued, so a later change of `FixedData` does not reach requests
    // already waiting.
    SetMembers(json, FixedData);
    return TextRequest(op, Base::JsonText(json), {}, timeout);
}

Base::Task<GameClient::Answer> GameClient::request(int op, const UrlParms& members, float timeout) {
    Base::Json json;
    SetMembers(json, members);
    return JsonRequest(op, std::move(json), timeout);
}

} // namespace Velk::Zemlox::Sys
