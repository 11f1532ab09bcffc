#pragma once

#include "Base/Bytes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tech::Velk::Utils {

/// Values as bytes, scrambling and fingerprints. Any thread.
class DataUtils {
public:
    DataUtils() = delete;

    // Each appends to `data` and returns the number of bytes. Numbers are big-endian unless `le` is set.
    static int Write(Base::Bytes& data, std::int32_t value, bool le = false);
    static int Write(Base::Bytes& data, std::uint32_t value, bool le = false);
    static int Write(Base::Bytes& data, std::int64_t value, bool le = false);
    static int Write(Base::Bytes& data, float value, bool le = false);
    static int Write(Base::Bytes& data, double value, bool le = false);
    static int Write(Base::Bytes& data, std::uint8_t value);
    static int Write(Base::Bytes& data, bool value);

    /// The bytes alone, without their count.
    static int Write(Base::Bytes& data, Base::ByteSpan value);

    /// A big-endian 32-bit byte count, then the bytes.
    static int Write(Base::Bytes& data, std::string_view value);
    static int Write(Base::Bytes& data, const char* value) { return Write(data, std::string_view(value ? value : "")); }

    // Each reads at `pos` and moves it on. A read that fails logs an error, gives 0 or nothing and sets `pos` to -1,
    // from where every read fails: test `pos` once, after a series of reads.
    static std::uint8_t ReadByte(Base::ByteSpan data, int& pos);
    static bool ReadBoolean(Base::ByteSpan data, int& pos);
    static std::int32_t ReadInt32(Base::ByteSpan data, int& pos, bool le = false);
    static std::uint32_t ReadUInt32(Base::ByteSpan data, int& pos, bool le = false);
    static std::int64_t ReadInt64(Base::ByteSpan data, int& pos, bool le = false);
    static float ReadSingle(Base::ByteSpan data, int& pos, bool le = false);
    static double ReadDouble(Base::ByteSpan data, int& pos, bool le = false);
    static std::optional<std::string> ReadString(Base::ByteSpan data, int& pos);
    static std::optional<Base::Bytes> ReadBytes(Base::ByteSpan data, int length, int& pos);

    // Scrambling hides data from a casual look; it is not encryption. Bytes are changed in place and returned. An
    // empty key throws `Base::ArgumentError` before anything changes.

    /// XOR with the repeated key, which starts at the offset `data.size()`.
    static std::span<std::uint8_t> XorEncode(std::span<std::uint8_t> data, Base::ByteSpan key);
    static std::span<std::uint8_t> XorDecode(std::span<std::uint8_t> data, Base::ByteSpan key);

    /// XOR with each of the ASCII keys, read backwards.
    static std::span<std::uint8_t> Encode(std::span<std::uint8_t> data, std::span<const std::string> keys);
    static std::span<std::uint8_t> Decode(std::span<std::uint8_t> data, std::span<const std::string> keys);

    /// The same over a text's bytes. ASCII stays ASCII; other text comes back whole from `Decode`, but need not be
    /// valid UTF-8 in between.
    static std::string Encode(std::string_view data, std::span<const std::string> keys);
    static std::string Decode(std::string_view data, std::span<const std::string> keys);

    /// The standard CRC-32 of `size` bytes from `start` (negative: to the end), except that 0 becomes 1: 0 means that
    /// `start` is outside the data. Throws `Base::ArgumentError` if the range passes the end.
    static std::uint32_t Crc32(Base::ByteSpan data, int start = 0, int size = -1);

    /// Of a file; 0 if it is missing.
    static std::uint32_t Crc32(const std::string& filename);

    /// 64 lower-case hexadecimal digits.
    static std::string Sha256(Base::ByteSpan data);

    /// Of a file; nothing if it is missing.
    static std::optional<std::string> Sha256(const std::string& filename);

    /// 32 lower-case hexadecimal digits.
    static std::string ToMD5(std::string_view input);
};

} // namespace Tech::Velk::Utils
