#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Base {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// Views a text's bytes. Nothing is copied.
inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// Views bytes as text. Nothing is copied or validated; see `ValidUtf8`.
inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(std::string_view text) {
    const ByteSpan bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

} // namespace Base
