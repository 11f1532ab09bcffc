#include "VelkLite/Utils/DataUtils.h"

#include "Base/Utf16.h"
#include "VelkLite/Logger/Log.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

// Reading and writing binary values. Scrambling and checksums have source files of their own.
namespace Tech::Velk::Utils {
namespace {

using Base::Bytes;
using Base::ByteSpan;

template <class T>
using BytesOf = std::array<std::uint8_t, sizeof(T)>;

void swapToOrder(std::span<std::uint8_t> bytes, bool le) {
    if (le != (std::endian::native == std::endian::little)) {
        std::ranges::reverse(bytes);
    }
}

template <class T>
int writeNumber(Bytes& data, T value, bool le) {
    auto bytes = std::bit_cast<BytesOf<T>>(value);
    swapToOrder(bytes, le);
    data.insert(data.end(), bytes.begin(), bytes.end());
    return sizeof(T);
}

/// The `length` bytes at `pos`, which moves past them; nothing if they are not all there.
std::optional<ByteSpan> take(ByteSpan data, int length, int& pos) {
    const std::int64_t end = std::int64_t{pos} + length;
    if (pos < 0 || length < 0 || end > std::ssize(data) || end > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return data.subspan(static_cast<std::size_t>(std::exchange(pos, static_cast<int>(end))),
                        static_cast<std::size_t>(length));
}

void failRead(std::string_view kind, int& pos) {
    Log::Error("Read {0} error : {1}", kind, pos);
    pos = -1;
}

template <class T>
T readNumber(std::string_view kind, ByteSpan data, int& pos, bool le = false) {
    BytesOf<T> bytes{};
    if (const auto taken = take(data, sizeof(T), pos)) {
        std::ranges::copy(*taken, bytes.begin());
        swapToOrder(bytes, le);
    } else {
        failRead(kind, pos);
    }
    return std::bit_cast<T>(bytes);
}

} // namespace

int DataUtils::Write(Bytes& data, std::int32_t value, bool le) {
    return writeNumber(data, value, le);
}

int DataUtils::Write(Bytes& data, std::uint32_t value, bool le) {
    return writeNumber(data, value, le);
}

int DataUtils::Write(Bytes& data, std::int64_t value, bool le) {
    return writeNumber(data, value, le);
}

int DataUtils::Write(Bytes& data, float value, bool le) {
    return writeNumber(data, value, le);
}

int DataUtils::Write(Bytes& data, double value, bool le) {
    return writeNumber(data, value, le);
}

int DataUtils::Write(Bytes& data, std::uint8_t value) {
    return writeNumber(data, value, false);
}

int DataUtils::Write(Bytes& data, bool value) {
    return Write(data, static_cast<std::uint8_t>(value));
}

int DataUtils::Write(Bytes& data, ByteSpan value) {
    data.insert(data.end(), value.begin(), value.end());
    return static_cast<int>(value.size());
}

int DataUtils::Write(Bytes& data, std::string_view value) {
    const int prefix = Write(data, static_cast<std::int32_t>(value.size()));
    return prefix + Write(data, Base::AsBytes(value));
}

std::uint8_t DataUtils::ReadByte(ByteSpan data, int& pos) {
    return readNumber<std::uint8_t>("byte", data, pos);
}

bool DataUtils::ReadBoolean(ByteSpan data, int& pos) {
    return readNumber<std::uint8_t>("bool", data, pos) != 0;
}

std::int32_t DataUtils::ReadInt32(ByteSpan data, int& pos, bool le) {
    return readNumber<std::int32_t>("int", data, pos, le);
}

std::uint32_t DataUtils::ReadUInt32(ByteSpan data, int& pos, bool le) {
    return readNumber<std::uint32_t>("uint", data, pos, le);
}

std::int64_t DataUtils::ReadInt64(ByteSpan data, int& pos, bool le) {
    return readNumber<std::int64_t>("long", data, pos, le);
}

float DataUtils::ReadSingle(ByteSpan data, int& pos, bool le) {
    return readNumber<float>("float", data, pos, le);
}

double DataUtils::ReadDouble(ByteSpan data, int& pos, bool le) {
    return readNumber<double>("double", data, pos, le);
}

std::optional<std::string> DataUtils::ReadString(ByteSpan data, int& pos) {
    const int length = ReadInt32(data, pos);
    if (const auto bytes = take(data, length, pos)) {
        return Base::ValidUtf8(Base::AsText(*bytes));
    }
    failRead("string", pos);
    return std::nullopt;
}

std::optional<Bytes> DataUtils::ReadBytes(ByteSpan data, int length, int& pos) {
    if (const auto bytes = take(data, length, pos)) {
        return Bytes(bytes->begin(), bytes->end());
    }
    Log::Error("Read bytes error, data=byte[{0}], length={1}, pos={2}", data.size(), length, pos);
    pos = -1;
    return std::nullopt;
}

} // namespace Tech::Velk::Utils
