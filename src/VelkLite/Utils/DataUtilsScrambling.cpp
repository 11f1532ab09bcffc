#include "Base/Error.h"
#include "Base/Utf16.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/Encoding.h"

#include <algorithm>

// Scrambling with keys.
namespace Tech::Velk::Utils {
namespace {

using Base::Bytes;
using Base::ByteSpan;

Bytes textKeyBytes(std::string_view key) {
    if (key.empty()) {
        throw Base::ArgumentError("A key is empty");
    }
    Bytes bytes;
    for (const char16_t unit : Base::ToUtf16(key)) {
        bytes.push_back(unit < 0x80 ? static_cast<std::uint8_t>(unit) : '?');
    }
    std::ranges::reverse(bytes);
    return bytes;
}

} // namespace

std::span<std::uint8_t> DataUtils::XorEncode(std::span<std::uint8_t> data, ByteSpan key) {
    XorWithKey(data, key, data.size());
    return data;
}

std::span<std::uint8_t> DataUtils::XorDecode(std::span<std::uint8_t> data, ByteSpan key) {
    return XorEncode(data, key);
}

std::span<std::uint8_t> DataUtils::Encode(std::span<std::uint8_t> data, std::span<const std::string> keys) {
    std::vector<Bytes> checkedKeys;
    std::ranges::transform(keys, std::back_inserter(checkedKeys), textKeyBytes);
    for (const Bytes& key : checkedKeys) {
        XorWithKey(data, key);
    }
    return data;
}

std::span<std::uint8_t> DataUtils::Decode(std::span<std::uint8_t> data, std::span<const std::string> keys) {
    return Encode(data, keys);
}

std::string DataUtils::Encode(std::string_view data, std::span<const std::string> keys) {
    Bytes bytes = Base::ToBytes(data);
    return std::string(Base::AsText(Encode(bytes, keys)));
}

std::string DataUtils::Decode(std::string_view data, std::span<const std::string> keys) {
    return Encode(data, keys);
}

} // namespace Tech::Velk::Utils
