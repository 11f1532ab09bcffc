#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Plain operations on UTF-8 text. None of them depends on the locale.
namespace Base {

/// `text` without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

/// `text` without the Unicode white space at both ends, such as the ideographic space (U+3000) and the no-break space
/// (U+00A0), which indent and pad texts written in East Asian languages. The zero-width no-break space is not white
/// space.
std::string_view TrimWhiteSpace(std::string_view text);

/// The pieces between the separators, empty ones included; the empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

/// As `Split` at commas, but the empty text is the empty list.
std::vector<std::string> SplitList(std::string_view text);

std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Replaces every occurrence of `from`, left to right. An empty `from` occurs nowhere.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Letter case is that of ASCII; other characters stay as they are.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Parses a whole text as a decimal number of type `T`, which is a standard integer type, float or double. White
/// space around it and a sign are allowed. Gives nothing for any other text and for a number outside `T`'s range.
template <class T>
[[nodiscard]] std::optional<T> ParseNumber(std::string_view text);

/// Parses a whole text of hexadecimal digits in either case, without prefix, sign or white space.
[[nodiscard]] std::optional<std::uint32_t> ParseHex(std::string_view digits);

} // namespace Base
