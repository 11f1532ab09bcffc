#include "VelkLite/Utils/LangUtils.h"

#include "Base/Members.h"
#include "Base/Strings.h"
#include "Base/Utf16.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/Encoding.h"

#include <algorithm>
#include <limits>

namespace Tech::Velk::Utils {
namespace {

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

bool isUpper(int c) {
    return c >= 'A' && c <= 'Z';
}

bool isLower(int c) {
    return c >= 'a' && c <= 'z';
}

std::string withoutLeadingDigit(std::string name) {
    return !name.empty() && isDigit(name.front()) ? '_' + name : name;
}

/// The unit that an escape at the start of `text` stands for.
std::optional<char16_t> escapeAt(std::u16string_view text) {
    if (text.size() < 6 || !text.starts_with(u"\\u")) {
        return std::nullopt;
    }
    const auto unit = Base::ParseHex(Base::Trim(Base::FromUtf16(text.substr(2, 4))));
    return unit ? std::optional(static_cast<char16_t>(*unit)) : std::nullopt;
}

const Base::Field* findProperty(Base::Instance obj, std::string_view name) {
    if (!obj) {
        Log::Error("Object is null");
        return nullptr;
    }
    const Base::Field* const property = obj.GetType().FindField(name);
    if (!property) {
        Log::Info("Cannot find property : {0} with {1}", name, obj.GetType().Name());
    }
    return property;
}

} // namespace

std::string LangUtils::ChangeWithVariableOrder(std::string_view value) {
    std::string name(value);
    std::ranges::replace_if(name, [](char c) { return c == '-' || c == ':' || c == '?' || c == '.'; }, '_');
    return withoutLeadingDigit(std::move(name));
}

std::string LangUtils::toVarFormat(std::string_view str) {
    std::string name;
    for (const char16_t c : Base::ToUtf16(str)) {
        name += isDigit(c) || isUpper(c) || isLower(c) ? static_cast<char>(c) : '_';
    }
    return withoutLeadingDigit(std::move(name));
}

std::string LangUtils::ToCamelCase(std::string_view name, bool firstUpcase) {
    std::string result;
    bool upcase = firstUpcase;
    for (const char c : name) {
        if (c != '_') {
            result += upcase && isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
        }
        upcase = c == '_';
    }
    return result;
}

std::string LangUtils::ToCStyleCase(std::string_view name) {
    std::string result;
    for (const char c : name) {
        if (isUpper(c) && !result.empty() && result.back() != '_' && !isUpper(result.back())) {
            result += '_';
        }
        result += c;
    }
    return Base::ToLower(result);
}

std::string LangUtils::NumToLetter(int value) {
    if (value <= 0) {
        Log::Debug("Bad number to letter : {0}", value);
    }
    std::string letters;
    for (; value > 0; value = (value - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (value - 1) % 26));
    }
    return letters;
}

int LangUtils::LetterToNum(std::string_view value) {
    std::int64_t number = 0;
    for (const char c : Base::ToUpper(value)) {
        number = number * 26 + (c - 'A' + 1);
        if (!isUpper(c) || number > std::numeric_limits<int>::max()) {
            number = 0;
            break;
        }
    }
    if (number == 0) {
        Log::Error("Bad letter to number : {0}", value);
    }
    return static_cast<int>(number);
}

std::string LangUtils::To64Num(int v, int len) {
    if (v < 0) {
        throw Base::ArgumentError(Base::Format("{0} is negative", v));
    }
    std::string digits;
    for (; v > 0 || std::ssize(digits) < std::max(len, 1); v /= 64) {
        digits += SFString[static_cast<std::size_t>(v % 64)];
    }
    return {digits.rbegin(), digits.rend()};
}

std::string LangUtils::ToHexStr(Base::ByteSpan data) {
    return Base::ToUpper(ToHex(data));
}

std::string LangUtils::ToHexStr(std::uint32_t value) {
    Base::Bytes bytes;
    DataUtils::Write(bytes, value, true);
    return ToHexStr(bytes);
}

std::string LangUtils::DumpData(Base::ByteSpan data, std::string_view endLine, std::string_view indent) {
    std::string text;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i % 32 == 0) {
            text += Base::Format("{0}{1}[{2}] ", i > 0 ? endLine : "", indent, i);
        }
        text += i % 8 == 0 ? "  " : i % 4 == 0 ? " " : "";
        text += ToHexStr(data.subspan(i, 1)) + ' ';
    }
    return text;
}

std::string LangUtils::unicodeToChs(std::string_view str) {
    // In UTF-16, so that two escapes can make one character.
    const std::u16string units = Base::ToUtf16(str);
    std::u16string decoded;
    for (std::u16string_view rest = units; !rest.empty();) {
        const auto escaped = escapeAt(rest);
        decoded += escaped.value_or(rest.front());
        rest.remove_prefix(escaped ? 6 : 1);
    }
    return Base::FromUtf16(decoded);
}

std::string LangUtils::IntsToString(std::span<const int> val) {
    std::vector<std::string> numbers;
    std::ranges::transform(val, std::back_inserter(numbers), Base::ToText<int>);
    return Base::Join(numbers, ",");
}

std::vector<int> LangUtils::StringToInts(std::string_view str) {
    std::vector<int> numbers;
    for (const std::string& piece : Base::Split(str, ',')) {
        const auto number = Base::ParseNumber<int>(piece);
        if (!number) {
            throw Base::FormatError(Base::Format("\"{0}\" is not a 32-bit integer", piece));
        }
        numbers.push_back(*number);
    }
    return numbers;
}

void LangUtils::SetProp(Base::Instance obj, std::string_view name, const Base::Value& value) {
    if (const Base::Field* const property = findProperty(obj, name)) {
        property->Set(obj, value);
    }
}

Base::Value LangUtils::GetProp(Base::Instance obj, std::string_view name) {
    const Base::Field* const property = findProperty(obj, name);
    return property ? property->Get(obj) : Base::Value();
}

void LangUtils::CopyProps(Base::Instance srcObj, Base::Instance dstObj, const std::vector<std::string>& ignored) {
    if (!srcObj || !dstObj) {
        return;
    }
    for (const Base::Field* const src : srcObj.GetType().Fields()) {
        const Base::Field* const dst = dstObj.GetType().FindField(src->Name());
        if (!dst || std::ranges::count(ignored, src->Name()) > 0) {
            continue;
        }
        if (const auto error = Base::Try([&] { dst->Set(dstObj, src->Get(srcObj)); })) {
            Log::Error(*error, "Copy property error, src={0}.{1}, dst={2}.{1}, error=\"{3}\"", src->DeclaringType(),
                       src->Name(), dst->DeclaringType(), error->Message());
        }
    }
}

} // namespace Tech::Velk::Utils
