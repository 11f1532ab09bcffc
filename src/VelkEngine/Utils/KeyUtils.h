#pragma once

#include "Base/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tech::Velk::Orvan::Utils {

/// Text as Base64, optionally XOR-ed with a repeated key: byte i of the text with key byte (keyStart + i) modulo the
/// key's length. This hides text from a casual look; it is not encryption. The empty text is given back as it is.
/// Otherwise bad Base64, an empty key, or an offset that makes a key index negative is logged and gives nothing. The
/// remainder has the sign of keyStart + i, so a negative offset is taken only where every index is 0: with a one-byte
/// key, or for a text of one byte at a multiple of the key's length. Any thread.
class KeyUtils {
public:
    KeyUtils() = delete;

    static std::optional<std::string> EncodeBase64(std::string_view text, std::optional<Base::ByteSpan> key = {},
                                                   int keyStart = 0);
    static std::optional<std::string> DecodeBase64(std::string_view text, std::optional<Base::ByteSpan> key = {},
                                                   int keyStart = 0);
};

} // namespace Tech::Velk::Orvan::Utils
