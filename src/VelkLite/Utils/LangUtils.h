#pragma once

#include "Base/Bytes.h"
#include "Base/Value.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tech::Velk::Utils {

/// Names, digits and properties by name. Letters, digits and letter case are those of ASCII. Any thread.
class LangUtils {
public:
    LangUtils() = delete;

    static constexpr std::string_view SFString = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz~";
    static constexpr std::string_view HEXString = "0123456789ABCDEF";

    /// Turns "-", ":", "?" and "." into "_", and puts "_" before a leading digit.
    static std::string ChangeWithVariableOrder(std::string_view value);
    static bool checkWithVariableOrder(std::string_view value) { return ChangeWithVariableOrder(value) == value; }

    /// Turns everything but letters and digits into "_", and puts "_" before a leading digit.
    static std::string toVarFormat(std::string_view str);

    /// "hello_world" to "HelloWorld".
    static std::string ToCamelCase(std::string_view name, bool firstUpcase = true);

    /// "HelloWorld" to "hello_world", and "MyXMLParser" to "my_xmlparser".
    static std::string ToCStyleCase(std::string_view name);

    // Spreadsheet columns: 1 is "A" and 27 "AA". Anything else is logged and gives "" or 0.
    static std::string NumToLetter(int value);
    static int LetterToNum(std::string_view value);

    /// In the digits of `SFString`, at least `len` of them. Throws `Base::ArgumentError` for a negative number.
    static std::string To64Num(int v, int len = 0);

    // Upper case. A number shows its four bytes, the lowest first: 1 is "01000000".
    static std::string ToHexStr(Base::ByteSpan data);
    static std::string ToHexStr(std::int32_t value) { return ToHexStr(static_cast<std::uint32_t>(value)); }
    static std::string ToHexStr(std::uint32_t value);

    /// A hex dump of 32 bytes a line.
    static std::string DumpData(Base::ByteSpan data, std::string_view endLine = "\n", std::string_view indent = "");

    /// Decodes the escapes made of a backslash, "u" and four hexadecimal digits.
    static std::string unicodeToChs(std::string_view str);

    /// "1,2,3"
    static std::string IntsToString(std::span<const int> val);

    /// Throws `Base::FormatError` if a piece, even an empty one, is not a number.
    static std::vector<int> StringToInts(std::string_view str);

    // The properties are those of the object's `DESCRIBE_TYPE`; pass `Base::Instance::Of(object)`. A missing object
    // or property is logged. The failure of a setter or getter reaches the caller.
    static void SetProp(Base::Instance obj, std::string_view name, const Base::Value& value);
    static Base::Value GetProp(Base::Instance obj, std::string_view name);

    /// Copies the properties that both have. One that fails is logged, and the rest are still copied.
    static void CopyProps(Base::Instance srcObj, Base::Instance dstObj, const std::vector<std::string>& ignored = {});
};

} // namespace Tech::Velk::Utils
