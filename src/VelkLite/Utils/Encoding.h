#pragma once

#include "Base/Bytes.h"

#include <span>
#include <string>
#include <string_view>

// Bytes in other forms. Any thread.
namespace Tech::Velk::Utils {

/// `data[i] ^= key[(keyStart + i) % key.size()]`, at close to the speed of a copy. Throws `Base::ArgumentError` if
/// there is data and the key is empty.
void XorWithKey(std::span<std::uint8_t> data, Base::ByteSpan key, std::size_t keyStart = 0);

/// Two lower-case digits for each byte.
std::string ToHex(Base::ByteSpan bytes);

/// Takes either letter case. Throws `Base::FormatError`, which does not show the text.
Base::Bytes FromHex(std::string_view text);

/// The standard alphabet, padded, without line breaks.
std::string ToBase64(Base::ByteSpan bytes);

/// Skips white space. Throws `Base::FormatError`, which does not show the text.
Base::Bytes FromBase64(std::string_view text);

/// Decodes UTF-8, less its byte-order mark. Whatever is not a character becomes U+FFFD.
std::string DecodeUtf8(Base::ByteSpan bytes);

/// The same, in place where the text is valid, as it almost always is, so that a long text is never held twice.
std::string DecodeUtf8(std::string text);

/// As `DecodeUtf8`, unless a byte-order mark says UTF-16 or UTF-32.
std::string DecodeByMark(Base::ByteSpan bytes);

} // namespace Tech::Velk::Utils
