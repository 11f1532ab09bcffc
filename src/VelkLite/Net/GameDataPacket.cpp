#include "VelkLite/Net/GameDataPacket.h"

#include "Base/Settings.h"
#include "Base/Utf16.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/Encoding.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Tech::Velk::Net {
namespace {

using Utils::DataUtils;

constexpr int SignAt = 4;
constexpr int TimeAt = 8;

std::int32_t int32At(Base::ByteSpan data, int pos) {
    return DataUtils::ReadInt32(data, pos);
}

std::int64_t int64At(Base::ByteSpan data, int pos) {
    return DataUtils::ReadInt64(data, pos);
}

bool isAcceptedLength(std::int32_t length) {
    static const std::int64_t limit =
        std::min<std::int64_t>(static_cast<std::int64_t>(Base::Settings::MaxPacketBytes()),
                               std::numeric_limits<int>::max() - GameDataPacket::HEADER_SIZE);
    return length >= 0 && length <= limit;
}

/// The protocol's way to an index: the size of the remainder, whatever the number's sign.
std::size_t indexFor(std::int64_t number, std::size_t count) {
    return static_cast<std::size_t>(std::abs(number % static_cast<std::int64_t>(count)));
}

enum class Direction { Encode, Decode };

bool scramble(std::span<std::uint8_t> data, const PacketKeys& keys, Direction direction) {
    if (data.size() < GameDataPacket::HEADER_SIZE) {
        Log::Error("Data is too short: {0}", data.size());
        return false;
    }
    if (keys.empty()) {
        Log::Error("Keys is empty");
        return false;
    }
    const std::int64_t time = int64At(data, TimeAt);
    if (time == 0) {
        return true;
    }
    const std::size_t keyIndex = indexFor(time, keys.size());
    const Base::Bytes& key = keys[keyIndex];
    if (key.empty()) {
        Log::Error("Key {0} is empty", keyIndex);
        return false;
    }
    if (direction == Direction::Encode) {
        std::ranges::copy(GameDataPacket::MakeSign(data, TimeAt, std::ssize(data) - TimeAt), data.begin() + SignAt);
    }
    Utils::XorWithKey(data.subspan(GameDataPacket::HEADER_SIZE), key, indexFor(int32At(data, SignAt), key.size()));
    return true;
}

} // namespace

std::string GameDataPacket::GetStringData() const {
    return Base::ValidUtf8(Base::AsText(Data));
}

void GameDataPacket::ToBytes(Base::Bytes& stream) const {
    DataUtils::Write(stream, DataSize());
    DataUtils::Write(stream, Sign);
    DataUtils::Write(stream, Time);
    DataUtils::Write(stream, Code);
    DataUtils::Write(stream, Info);
    DataUtils::Write(stream, Base::ByteSpan(Data));
}

Base::Bytes GameDataPacket::ToBytes() const {
    Base::Bytes bytes;
    bytes.reserve(HEADER_SIZE + Data.size());
    ToBytes(bytes);
    return bytes;
}

std::optional<GameDataPacket> GameDataPacket::From(Velk::Data::ByteBuffer& buffer, bool autoRemove) {
    if (buffer.Size() < HEADER_SIZE) {
        return std::nullopt;
    }
    const Base::ByteSpan bytes = buffer.Buffer();
    int pos = 0;
    const std::int32_t length = DataUtils::ReadInt32(bytes, pos);
    if (!isAcceptedLength(length) || buffer.Size() < HEADER_SIZE + length) {
        return std::nullopt;
    }
    GameDataPacket packet{
        .Sign = DataUtils::ReadUInt32(bytes, pos),
        .Time = DataUtils::ReadInt64(bytes, pos),
        .Code = DataUtils::ReadInt32(bytes, pos),
        .Info = DataUtils::ReadInt32(bytes, pos),
        .Data = {bytes.begin() + HEADER_SIZE, bytes.begin() + HEADER_SIZE + length},
    };
    if (autoRemove) {
        buffer.Remove(packet.AllSize());
    }
    return packet;
}

std::optional<std::int32_t> GameDataPacket::BadLength(const Velk::Data::ByteBuffer& buffer) {
    const std::int32_t length = buffer.Size() >= SignAt ? int32At(buffer.Buffer(), 0) : 0;
    return isAcceptedLength(length) ? std::nullopt : std::optional(length);
}

std::array<std::uint8_t, 4> GameDataPacket::MakeSign(Base::ByteSpan data, std::int64_t start, std::int64_t size) {
    std::array<std::uint8_t, 4> sign{};
    if (size <= 0) {
        return sign;
    }
    if (start < 0 || size > std::ssize(data) - start) {
        throw Base::ArgumentError("The range to sign lies outside the data");
    }
    data = data.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(size));

    // A word at a time, which the compiler widens further. The bytes keep their places whatever the byte order.
    std::uint32_t folded = 0;
    const std::size_t whole = data.size() - data.size() % sizeof folded;
    for (std::size_t i = 0; i < whole; i += sizeof folded) {
        std::uint32_t word = 0;
        std::memcpy(&word, &data[i], sizeof word);
        folded ^= word;
    }
    std::memcpy(sign.data(), &folded, sizeof folded);
    for (std::size_t i = whole; i < data.size(); ++i) {
        sign[i - whole] ^= data[i];
    }
    return sign;
}

bool GameDataPacket::Encode(std::span<std::uint8_t> data, const PacketKeys& keys) {
    return scramble(data, keys, Direction::Encode);
}

bool GameDataPacket::Decode(std::span<std::uint8_t> data, const PacketKeys& keys) {
    return scramble(data, keys, Direction::Decode);
}

} // namespace Tech::Velk::Net
