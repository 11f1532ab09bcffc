#pragma once

#include "Base/Bytes.h"
#include "VelkLite/Data/ByteBuffer.h"

#include <array>
#include <optional>
#include <string>

namespace Tech::Velk::Net {

/// The keys that scramble packets, shared with the server. Any number of them, each of any length but zero.
using PacketKeys = std::vector<Base::Bytes>;

/// The one binary message between client and server. On the wire, with every number big-endian:
///
///     size of Data (4) | Sign (4) | Time (8) | Code (4) | Info (4) | Data
struct GameDataPacket {
    static constexpr int HEADER_SIZE = 24;

    /// Written by `Encode`; 0 in a packet that was never encoded.
    std::uint32_t Sign = 0;
    /// Milliseconds since the Unix epoch. It selects the key, and 0 means "not scrambled".
    std::int64_t Time = 0;
    std::int32_t Code = 0;
    std::int32_t Info = 0;
    Base::Bytes Data;

    bool operator==(const GameDataPacket&) const = default;

    int DataSize() const { return static_cast<int>(Data.size()); }
    int AllSize() const { return HEADER_SIZE + DataSize(); }

    void SetStringData(std::string_view str) { Data = Base::ToBytes(str); }
    std::string GetStringData() const;

    /// Appends the wire form to `stream`.
    void ToBytes(Base::Bytes& stream) const;
    Base::Bytes ToBytes() const;

    /// The packet at the front of `buffer`, as it stands: nothing is unscrambled. Gives and consumes nothing while
    /// the packet is incomplete, and if it has a `BadLength`.
    static std::optional<GameDataPacket> From(Velk::Data::ByteBuffer& buffer, bool autoRemove = true);

    /// The length that the packet at the front of `buffer` declares, if it is negative or above the setting
    /// "MaxPacketBytes" (64 MiB unless set). No later packet can be found in such a stream.
    static std::optional<std::int32_t> BadLength(const Velk::Data::ByteBuffer& buffer);

    /// Folds `size` bytes from `start` on into four by XOR. Throws `Base::ArgumentError` if they lie outside `data`.
    static std::array<std::uint8_t, 4> MakeSign(Base::ByteSpan data, std::int64_t start, std::int64_t size);

    /// Signs a wire form and scrambles its data, in place; one whose time is 0 stays as it is. Logs an error, changes
    /// nothing and answers false if it is shorter than a header or there is no key. This hides; it does not protect.
    static bool Encode(std::span<std::uint8_t> data, const PacketKeys& keys);

    /// Restores the data that `Encode` scrambled, and fails as it does. The sign is neither checked nor cleared.
    static bool Decode(std::span<std::uint8_t> data, const PacketKeys& keys);
};

} // namespace Tech::Velk::Net
