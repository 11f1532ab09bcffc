/*
 * Checks the conversions between names, numbers, letters and text dumps, and access to properties
 * by name. The conversion table is filled while the log is captured, so the single expected error
 * also proves that none of its entries logged anything. Property access works through the
 * description of Box, whose order decides what is copied first.
 */
#include "VelkLite/Utils/LangUtils.h"

#include "Base/Describe.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Utils {
namespace {

using namespace testing;
using Base::Bytes;

TEST(LangUtils, NamesAndDigitsConvert) {
    const Support::LogCapture log;
    // é turns into one underscore although it takes two bytes, a run of capitals such as XMLP is
    // not split, and 64 is "10" in base 64 before padding to four digits.
    const std::pair<std::string, std::string> cases[] = {
        {LangUtils::ChangeWithVariableOrder("1a-b.c"), "_1a_b_c"},
        {LangUtils::toVarFormat("1é x"), "_1__x"},
        {LangUtils::ToCamelCase("a__b"), "AB"},
        {LangUtils::ToCStyleCase("MyXMLParser_Two"), "my_xmlparser_two"},
        {LangUtils::NumToLetter(52), "AZ"},
        {LangUtils::To64Num(64, 4), "0010"},
        {LangUtils::ToHexStr(171), "AB000000"},
        {LangUtils::DumpData(Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8}), "[0]   00 01 02 03  04 05 06 07   08 "},
        {LangUtils::unicodeToChs("\\ud83d\\ude00\\u 41 \\uxyzw\\u12"), "😀A\\uxyzw\\u12"},
        {LangUtils::IntsToString(LangUtils::StringToInts("1, -2")), "1,-2"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    EXPECT_EQ(LangUtils::LetterToNum("az"), 52);
    EXPECT_EQ(LangUtils::LetterToNum("A1"), 0);
    EXPECT_THAT(log.Errors(), ElementsAre("Bad letter to number : A1"));
    EXPECT_THROW(LangUtils::StringToInts("1,,2"), Base::FormatError);
}

struct Box {
    int Width = 1;
    int Height = 2;
    int Area() const { return Width * Height; }
};

DESCRIBE_TYPE(Box) {
    // Area has a getter and no setter, and it comes first, so the copy fails on it before it gets
    // to Width.
    type.Property("Area", &Box::Area).Field(MEMBER(Width)).Field(MEMBER(Height));
}

TEST(LangUtils, CopyOfPropertiesGoesOnPastAFailure) {
    const Support::LogCapture log;
    Box from{0, 9};
    Box to;
    LangUtils::SetProp(Base::Instance::Of(from), "Width", 5);
    LangUtils::CopyProps(Base::Instance::Of(from), Base::Instance::Of(to), {"Height"});
    // 10 is 5 * 2: Width was copied despite the earlier failure, and Height was excluded.
    EXPECT_EQ(LangUtils::GetProp(Base::Instance::Of(to), "Area").Get<int>(), 10);
    EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("Copy property error, src=")));
}

} // namespace
} // namespace Tech::Velk::Utils
