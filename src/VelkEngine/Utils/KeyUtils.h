#pragma once

#include "Base/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tech::Velk::Orvan::Utils {

/// Text as Base64, optionally XOR-ed with a repeated key from the offset `keyStart`. This hides text from a casual
/// look; it is not encryption. Bad Base64, an empty key or a negative offset is logged and gives nothing. Any thread.
class KeyUtils {
public:
    KeyUtils() = delete;

    static std::optional<std::string> EncodeBase64(std::string_view text, std::optional<Base::ByteSpan> key = {},
                                                   int keyStart = 0);
    static std::optional<std::string> DecodeBase64(std::string_view text, std::optional<Base::ByteSpan> key = {},
                                                   int keyStart = 0);
};

} // namespace Tech::Velk::Orvan::Utils
