#include "VelkLite/Utils/Encoding.h"

#include "Base/Error.h"
#include "Base/Strings.h"
#include "Base/Utf16.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace Tech::Velk::Utils {
namespace {

using namespace std::string_view_literals;

void xorBlock(std::uint8_t* data, const std::uint8_t* key, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        data[i] ^= key[i];
    }
}

/// An unfinished unit at the end becomes U+FFFD.
template <class Unit>
std::basic_string<Unit> unitsOf(Base::ByteSpan bytes, bool isLittleEndian) {
    std::basic_string<Unit> units;
    for (; bytes.size() >= sizeof(Unit); bytes = bytes.subspan(sizeof(Unit))) {
        std::uint32_t unit = 0;
        for (std::size_t i = 0; i < sizeof(Unit); ++i) {
            unit = unit << 8 | bytes[isLittleEndian ? sizeof(Unit) - 1 - i : i];
        }
        units += static_cast<Unit>(unit);
    }
    return bytes.empty() ? units : units + Unit{0xFFFD};
}

} // namespace

void XorWithKey(std::span<std::uint8_t> data, Base::ByteSpan key, std::size_t keyStart) {
    if (data.empty()) {
        return;
    }
    if (key.empty()) {
        throw Base::ArgumentError("The key is empty");
    }
    keyStart %= key.size();

    // A short key is repeated first, so that the inner loop is long enough to use vector instructions.
    std::array<std::uint8_t, 1024> repeated;
    if (const std::size_t copies = std::min(repeated.size(), data.size()) / key.size(); copies > 1) {
        for (std::size_t i = 0; i < copies; ++i) {
            std::ranges::copy(key, repeated.data() + i * key.size());
        }
        key = std::span(repeated).first(copies * key.size());
    }
    for (; !data.empty(); keyStart = 0) {
        const std::size_t size = std::min(data.size(), key.size() - keyStart);
        xorBlock(data.data(), key.data() + keyStart, size);
        data = data.subspan(size);
    }
}

std::string ToHex(Base::ByteSpan bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

Base::Bytes FromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        throw Base::FormatError("Hexadecimal text has an odd length");
    }
    Base::Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = Base::ParseHex(text.substr(2 * i, 2));
        if (!byte) {
            throw Base::FormatError("The text is not hexadecimal");
        }
        bytes[i] = static_cast<std::uint8_t>(*byte);
    }
    return bytes;
}

std::string ToBase64(Base::ByteSpan bytes) {
    Base::Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int size = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + size};
}

Base::Bytes FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return " \t\r\n"sv.find(c) != std::string_view::npos; });

    // OpenSSL takes padding anywhere and trims some characters off the end, so the form is checked here.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t end = std::min(digits.find_first_not_of(alphabet), digits.size());
    const std::string_view padding = std::string_view(digits).substr(end);
    if (digits.size() % 4 != 0 || !"=="sv.starts_with(padding)) {
        throw Base::FormatError("The text is not Base64");
    }
    Base::Bytes bytes(digits.size() / 4 * 3);
    if (!digits.empty()) {
        EVP_DecodeBlock(bytes.data(), Base::AsBytes(digits).data(), static_cast<int>(digits.size()));
    }
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string DecodeUtf8(Base::ByteSpan bytes) {
    return DecodeUtf8(std::string(Base::AsText(bytes)));
}

std::string DecodeUtf8(std::string text) {
    if (constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF"; text.starts_with(byteOrderMark)) {
        text.erase(0, byteOrderMark.size());
    }
    if (!Base::IsValidUtf8(text)) {
        text = Base::ValidUtf8(text);
    }
    return text;
}

std::string DecodeByMark(Base::ByteSpan bytes) {
    const std::string_view text = Base::AsText(bytes);
    if (text.starts_with("\xFF\xFE\0\0"sv) || text.starts_with("\0\0\xFE\xFF"sv)) {
        return Base::FromUtf32(unitsOf<char32_t>(bytes.subspan(4), bytes[0] == 0xFF));
    }
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        return Base::FromUtf16(unitsOf<char16_t>(bytes.subspan(2), bytes[0] == 0xFF));
    }
    return DecodeUtf8(bytes);
}

} // namespace Tech::Velk::Utils
