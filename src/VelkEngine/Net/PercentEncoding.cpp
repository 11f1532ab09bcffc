#include "VelkEngine/Net/PercentEncoding.h"

#include "Base/Strings.h"

namespace Tech::Velk::Orvan::Net {
namespace {

void appendEscape(std::string& out, unsigned char byte, std::string_view digits) {
    out += {'%', digits[byte >> 4], digits[byte & 15]};
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isKeptInQuery(char c) {
    return isLetterOrDigit(c) || std::string_view("!()*-._").find(c) != std::string_view::npos;
}

bool isKeptInForm(char c) {
    return isLetterOrDigit(c) || std::string_view("()*-._~").find(c) != std::string_view::npos;
}

} // namespace

std::string EncodeQueryText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (isKeptInQuery(c)) {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            appendEscape(out, static_cast<unsigned char>(c), "0123456789ABCDEF");
        }
    }
    return out;
}

std::string EncodeFormText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (isKeptInForm(c)) {
            out += c;
        } else {
            appendEscape(out, static_cast<unsigned char>(c), "0123456789abcdef");
        }
    }
    return out;
}

std::string DecodePercents(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = text[i] == '%' && i + 2 < text.size() ? Base::ParseHex(text.substr(i + 1, 2)) : std::nullopt;
        if (byte) {
            out += static_cast<char>(*byte);
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

} // namespace Tech::Velk::Orvan::Net
