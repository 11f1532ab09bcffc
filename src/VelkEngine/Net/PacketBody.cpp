#include "VelkEngine/Net/PacketBody.h"

#include "Base/Error.h"
#include "Base/Utf16.h"
#include "VelkLite/Utils/Encoding.h"

namespace Tech::Velk::Orvan::Net {
namespace {

std::optional<GameDataPacket> decodePacket(std::string_view base64, const std::optional<PacketKeys>& keys) {
    Base::Bytes bytes;
    if (Base::Try([&] { bytes = Velk::Utils::FromBase64(base64); }) ||
        (keys && !GameDataPacket::Decode(bytes, *keys))) {
        return std::nullopt;
    }
    Velk::Data::ByteBuffer buffer(bytes);
    return GameDataPacket::From(buffer);
}

} // namespace

PacketBody PacketBody::Decode(std::string_view text, const std::optional<PacketKeys>& keys) {
    if (text.empty()) {
        return {};
    }
    const std::size_t blank = text.find(' ');
    PacketBody body{.Packet = decodePacket(text.substr(0, blank), keys)};
    if (blank != std::string_view::npos) {
        body.Extra = Base::ValidUtf8(text.substr(blank + 1));
    }
    return body;
}

std::string PacketBody::Encode(const GameDataPacket* packet, const std::optional<PacketKeys>& keys,
                               std::string_view extra) {
    std::string text;
    if (packet) {
        if (Base::Bytes bytes = packet->ToBytes(); !keys || GameDataPacket::Encode(bytes, *keys)) {
            text = Velk::Utils::ToBase64(bytes);
        }
    }
    if (!extra.empty()) {
        text.append(" ").append(extra);
    }
    return text;
}

} // namespace Tech::Velk::Orvan::Net
