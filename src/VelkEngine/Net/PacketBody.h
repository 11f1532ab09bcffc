#pragma once

#include "VelkLite/Net/GameDataPacket.h"

namespace Tech::Velk::Orvan::Net {

using Velk::Net::GameDataPacket;
using Velk::Net::PacketKeys;

/// A packet as HTTP carries it, in both directions: the Base64 text of its wire form, then perhaps a blank and an
/// extra text. A request's body is percent-encoded on top of that (see "VelkEngine/Net/PercentEncoding.h").
/// Without `keys` the packet is not scrambled. Any thread.
struct PacketBody {
    /// Nothing if the text is not Base64, cannot be unscrambled or holds less than a whole packet.
    std::optional<GameDataPacket> Packet;
    /// What follows the first blank; nothing if there is none.
    std::optional<std::string> Extra;

    static PacketBody Decode(std::string_view text, const std::optional<PacketKeys>& keys);

    /// Leaves out a packet that is null or cannot be scrambled, and the blank before an empty `extra`.
    static std::string Encode(const GameDataPacket* packet, const std::optional<PacketKeys>& keys,
                              std::string_view extra = {});
};

} // namespace Tech::Velk::Orvan::Net
