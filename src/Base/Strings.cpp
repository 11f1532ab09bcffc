#include "Base/Strings.h"

#include <algorithm>
#include <charconv>

namespace Base {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class T>
std::optional<T> parseWhole(std::string_view text, auto... base) {
    T number{};
    const char* const last = text.data() + text.size();
    const auto [end, failure] = std::from_chars(text.data(), last, number, base...);
    if (failure != std::errc{} || end != last) {
        return std::nullopt;
    }
    return number;
}

/// The characters of Unicode's White_Space property, encoded. UTF-8 synchronises itself, so a match at either end of
/// valid text is a whole character.
constexpr std::string_view UnicodeWhiteSpace[] = {
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

std::size_t whiteSpaceAtFront(std::string_view text) {
    const auto found =
        std::ranges::find_if(UnicodeWhiteSpace, [&](std::string_view space) { return text.starts_with(space); });
    return found == std::end(UnicodeWhiteSpace) ? 0 : found->size();
}

std::size_t whiteSpaceAtBack(std::string_view text) {
    const auto found =
        std::ranges::find_if(UnicodeWhiteSpace, [&](std::string_view space) { return text.ends_with(space); });
    return found == std::end(UnicodeWhiteSpace) ? 0 : found->size();
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string_view TrimWhiteSpace(std::string_view text) {
    for (std::size_t size = whiteSpaceAtFront(text); size > 0; size = whiteSpaceAtFront(text)) {
        text.remove_prefix(size);
    }
    for (std::size_t size = whiteSpaceAtBack(text); size > 0; size = whiteSpaceAtBack(text)) {
        text.remove_suffix(size);
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitList(std::string_view text) {
    return text.empty() ? std::vector<std::string>() : Split(text, ',');
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data()) {
            joined += separator;
        }
        joined += piece;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lower, lower);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return parseWhole<T>(text);
}

template std::optional<signed char> ParseNumber(std::string_view);
template std::optional<unsigned char> ParseNumber(std::string_view);
template std::optional<short> ParseNumber(std::string_view);
template std::optional<unsigned short> ParseNumber(std::string_view);
template std::optional<int> ParseNumber(std::string_view);
template std::optional<unsigned> ParseNumber(std::string_view);
template std::optional<long> ParseNumber(std::string_view);
template std::optional<unsigned long> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    return parseWhole<std::uint32_t>(digits, 16);
}

} // namespace Base
