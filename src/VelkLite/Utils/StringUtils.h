#pragma once

#include "Base/Bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tech::Velk::Utils {

/// Numbers in text, whatever the locale. Any thread.
class StringUtils {
public:
    StringUtils() = delete;

    // Whether the whole text, less one final line feed, has the shape shown. A shape is no promise that the text
    // parses: `IsNum` accepts "", "." and "+".
    static bool IsNum(std::string_view value);         ///< [+-]?[0-9]*[.]?[0-9]*
    static bool IsFloat(std::string_view value);       ///< [+-]?[0-9]*[.]?[0-9]*[f|F]
    static bool IsDouble(std::string_view value);      ///< [+-]?[0-9]*[.]?[0-9]*[d|D]
    static bool IsInt(std::string_view value);         ///< [+-]?[0-9]+
    static bool IsLong(std::string_view value);        ///< [+-]?[0-9]+[l|L]
    static bool IsUnsignedNum(std::string_view value); ///< [0-9]*[.]?[0-9]*
    static bool IsUnsignedInt(std::string_view value); ///< [0-9]+

    // White space and a sign are allowed; in floating-point numbers also an exponent and "," between groups.
    static int ToInt(std::string_view value, int defaultValue = 0);
    static float ToFloat(std::string_view value, float defaultValue = 0);
    static double ToDouble(std::string_view value, double defaultValue = 0);

    /// Decodes UTF-8. Whatever is not a character becomes U+FFFD.
    static std::string FromBytes(Base::ByteSpan bytes);
    static Base::Bytes ToBytes(std::string_view value);

    /// "1024 Bytes", "1.50 KB", "12.25 MB"
    static std::string BytesSizeStr(std::int64_t size);

    /// `h = h * 131 + c` over the UTF-16 units. Stored files depend on it.
    static std::int32_t IntHash(std::string_view str);
};

} // namespace Tech::Velk::Utils
