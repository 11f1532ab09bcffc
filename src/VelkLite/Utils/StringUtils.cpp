#include "VelkLite/Utils/StringUtils.h"

#include "Base/Strings.h"
#include "Base/Text.h"
#include "Base/Utf16.h"

#include <algorithm>
#include <cmath>

namespace Tech::Velk::Utils {
namespace {

struct Shape {
    bool AllowsSign = false;
    bool IsInteger = false;    ///< At least one digit and no point; otherwise digits and a point are all optional.
    std::string_view Suffixes; ///< Unless empty, one of these ends the text.
};

bool hasShape(std::string_view text, Shape shape) {
    const auto skip = [&text](std::string_view characters, std::size_t limit) {
        const std::size_t count = std::min({text.find_first_not_of(characters), text.size(), limit});
        text.remove_prefix(count);
        return count > 0;
    };
    const auto skipDigits = [&] { return skip("0123456789", text.size()); };

    if (shape.AllowsSign) {
        skip("+-", 1);
    }
    if (!skipDigits() && shape.IsInteger) {
        return false;
    }
    if (!shape.IsInteger && skip(".", 1)) {
        skipDigits();
    }
    return (shape.Suffixes.empty() || skip(shape.Suffixes, 1)) && (text.empty() || text == "\n");
}

template <class T>
T parseReal(std::string_view value, T defaultValue) {
    // Group separators may stand anywhere in the whole part, once that has begun.
    std::string plain;
    bool isInWholePart = true;
    for (const char c : value) {
        isInWholePart = isInWholePart && c != '.' && c != 'e' && c != 'E';
        if (c != ',' || !isInWholePart || plain.empty() || plain.back() < '0' || plain.back() > '9') {
            plain += c;
        }
    }
    // The parser also knows the words "nan" and "inf", which in a table or a reply are no numbers.
    const auto number = Base::ParseNumber<T>(plain);
    return number && std::isfinite(*number) ? *number : defaultValue;
}

/// In whole numbers, because printing a double would round a half to even.
std::string withTwoDecimals(std::int64_t size, std::int64_t unit) {
    const std::int64_t hundredths = size / unit * 100 + (size % unit * 100 + unit / 2) / unit;
    return Base::Format("{0}.{1}{2}", hundredths / 100, hundredths / 10 % 10, hundredths % 10);
}

} // namespace

bool StringUtils::IsNum(std::string_view value) {
    return hasShape(value, {.AllowsSign = true});
}

bool StringUtils::IsFloat(std::string_view value) {
    return hasShape(value, {.AllowsSign = true, .Suffixes = "f|F"});
}

bool StringUtils::IsDouble(std::string_view value) {
    return hasShape(value, {.AllowsSign = true, .Suffixes = "d|D"});
}

bool StringUtils::IsInt(std::string_view value) {
    return hasShape(value, {.AllowsSign = true, .IsInteger = true});
}

bool StringUtils::IsLong(std::string_view value) {
    return hasShape(value, {.AllowsSign = true, .IsInteger = true, .Suffixes = "l|L"});
}

bool StringUtils::IsUnsignedNum(std::string_view value) {
    return hasShape(value, {});
}

bool StringUtils::IsUnsignedInt(std::string_view value) {
    return hasShape(value, {.IsInteger = true});
}

int StringUtils::ToInt(std::string_view value, int defaultValue) {
    return Base::ParseNumber<int>(value).value_or(defaultValue);
}

float StringUtils::ToFloat(std::string_view value, float defaultValue) {
    return parseReal(value, defaultValue);
}

double StringUtils::ToDouble(std::string_view value, double defaultValue) {
    return parseReal(value, defaultValue);
}

std::string StringUtils::FromBytes(Base::ByteSpan bytes) {
    return Base::ValidUtf8(Base::AsText(bytes));
}

Base::Bytes StringUtils::ToBytes(std::string_view value) {
    return Base::ToBytes(value);
}

std::string StringUtils::BytesSizeStr(std::int64_t size) {
    constexpr std::int64_t kilobyte = 1024;
    constexpr std::int64_t megabyte = kilobyte * kilobyte;
    if (size <= kilobyte) {
        return Base::Format("{0} Bytes", size);
    }
    return size < megabyte ? withTwoDecimals(size, kilobyte) + " KB" : withTwoDecimals(size, megabyte) + " MB";
}

std::int32_t StringUtils::IntHash(std::string_view str) {
    std::uint32_t hash = 0;
    for (const char16_t unit : Base::ToUtf16(str)) {
        hash = hash * 131 + unit;
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace Tech::Velk::Utils
