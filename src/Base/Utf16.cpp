#include "Base/Utf16.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace Base {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool isLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

void append(std::string& text, char32_t code) {
    const bool isCharacter = code <= 0x10FFFF && !isLeadSurrogate(code) && !isTrailSurrogate(code);
    utf8::unchecked::append(isCharacter ? code : Replacement, std::back_inserter(text));
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::string ValidUtf8(std::string_view text) {
    if (IsValidUtf8(text)) {
        return std::string(text);
    }
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), Replacement);
    return valid;
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (isLeadSurrogate(code) && i + 1 < text.size() && isTrailSurrogate(text[i + 1])) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        append(result, code);
    }
    return result;
}

std::size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    std::u32string codes;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codes));
    return codes;
}

std::string FromUtf32(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        append(result, code);
    }
    return result;
}

} // namespace Base
