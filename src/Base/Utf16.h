#pragma once

#include <string>
#include <string_view>

// Text is UTF-8 everywhere; these serve the few rules that count UTF-16 units, and text that comes from outside.
// None of them fails: whatever is not a character becomes U+FFFD.
namespace Base {

std::string ValidUtf8(std::string_view text);

/// Whether `ValidUtf8` would give `text` back unchanged.
bool IsValidUtf8(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::size_t Utf16Length(std::string_view text);

std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view text);

} // namespace Base
