/*
 * Pins the exact results of the time, byte, text and naming helpers, edge cases included, so that
 * a changed layout, rounding or error path shows up as a different value. Bad input is answered by
 * an exception or by a default value, in some helpers with a logged line, and the LogCapture tests
 * tell these apart. The daylight saving test changes the process time zone and the clock
 * correction, so its set-up has to come before its checks.
 */
#include "Base/Clock.h"
#include "Base/Describe.h"
#include "Support/LogCapture.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/Encoding.h"
#include "VelkLite/Utils/LangUtils.h"
#include "VelkLite/Utils/StringUtils.h"
#include "VelkLite/Utils/TimeUtils.h"

#include <gmock/gmock.h>

#include <climits>
#include <ctime>

namespace Tech::Velk::Utils {
namespace {

using namespace testing;
using Base::Bytes;

TEST(TimeUtils, BoundariesFollowTheCalendar) {
    const auto utc = [](int day, int hour) { return DateTime(2024, 1, day, hour, 0, 0, DateTimeKind::Utc); };
    EXPECT_EQ(TimeUtils::GetDayZeroMSTimeStamp(utc(1, 15)), 1704067200000);
    EXPECT_EQ(TimeUtils::GetWeekEndMSTimeStamp(utc(6, 5)), 1704585600000);
    // The 6th is a Saturday and its week ends on Sunday at 00:00. A time exactly on that boundary
    // already belongs to the next week, so the 7th gives the 14th.
    EXPECT_EQ(TimeUtils::GetWeekEndMSTimeStamp(utc(7, 0)), 1705190400000);
    EXPECT_EQ(TimeUtils::GetNextMSTimeStamp(utc(1, 8), 9, 0, 0), 1704099600000);
    EXPECT_EQ(TimeUtils::GetNextMSTimeStamp(utc(1, 9), 9, 0, 0), 1704186000000);
    EXPECT_THROW(TimeUtils::MSTimeStamp2UTC(INT64_MAX), Base::ArgumentError);
}

TEST(TimeUtils, CorrectedClockRunsOnInEveryZoneAcrossDaylightSaving) {
    ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    ::tzset();
    TimeUtils::AdjustMSTime(1710086400000); // 2024-03-10T16:00Z, hours after the clocks went forward.
    Base::Clock::Advance(std::chrono::seconds(5));
    TimeUtils::SetServerTimezoneOffset(28800);
    EXPECT_EQ(TimeUtils::GetTimeStr(TimeUtils::FMT_DATE_TIME), "2024/03/10 16:00:05");
    EXPECT_EQ(TimeUtils::GetLocalTimeStr(TimeUtils::FMT_TIME), "12:00:05");
    EXPECT_EQ(TimeUtils::GetServerTimeStr(TimeUtils::FMT_YMD_HMS), "20240311_000005");
    // Midnight that day was still at UTC-5, so it is 05:00Z, just 11 hours before local noon.
    // Using the present offset of four hours would put the start of the day an hour off.
    EXPECT_EQ(TimeUtils::GetTodayZeroTimeStamp(), 1710046800);
    EXPECT_EQ(DateTime(2024, 3, 10, 12).ToUniversalTime().Hour(), 16);
}

TEST(DataUtils, ValuesHaveTheirLayoutsAndReadBack) {
    Bytes data;
    DataUtils::Write(data, 1);
    DataUtils::Write(data, 1.0F, true);
    EXPECT_EQ(DataUtils::Write(data, "é"), 6);
    // Numbers are big-endian unless the flag asks for little-endian. A string is its UTF-8 byte
    // count, 2 for é, followed by the bytes, so 4 + 2 gives the 6 that Write returned.
    EXPECT_EQ(data, (Bytes{0, 0, 0, 1, 0, 0, 0x80, 0x3F, 0, 0, 0, 2, 0xC3, 0xA9}));
    int pos = 0;
    EXPECT_EQ(DataUtils::ReadInt32(data, pos), 1);
    EXPECT_EQ(DataUtils::ReadSingle(data, pos, true), 1.0F);
    EXPECT_EQ(DataUtils::ReadString(data, pos), "é");
    EXPECT_EQ(pos, 14);
}

TEST(DataUtils, RangesThatOverflowOrPassTheEndFail) {
    const Support::LogCapture log;
    const Bytes data{0x7F, 0xFF, 0xFF, 0xFF, 0};
    int pos = 0;
    // The first four bytes claim 2147483647 bytes of text. Added to position 4 that would overflow
    // an int, so the range check cannot rely on the plain sum. The failure leaves pos at -1, which
    // the next read refuses in turn.
    EXPECT_FALSE(DataUtils::ReadString(data, pos));
    EXPECT_EQ(DataUtils::ReadByte(data, pos), 0);
    EXPECT_EQ(DataUtils::ReadInt64(data, pos = INT_MAX), 0);
    EXPECT_FALSE(DataUtils::ReadBytes(data, INT_MAX, pos = 1));
    EXPECT_EQ(pos, -1);
    EXPECT_THAT(log.Errors(), ElementsAre("Read string error : 4", "Read byte error : -1",
                                          "Read long error : 2147483647", EndsWith("length=2147483647, pos=1")));
    EXPECT_THROW(DataUtils::Crc32(data, 1, INT_MAX), Base::ArgumentError);
}

TEST(DataUtils, ScramblingEqualsTheByteByByteRule) {
    for (const std::size_t keySize : {1, 3, 64, 700, 2000}) {
        for (const std::size_t size : {0, 5, 130, 4099}) {
            Bytes key(keySize);
            std::ranges::generate(key, [n = 0]() mutable { return ++n % 251; });
            Bytes expected;
            for (std::size_t i = 0; i < size; ++i) {
                // The key starts at the data length and not at 0: 5 bytes with a 3-byte key begin
                // with key[2].
                expected.push_back(0x55 ^ key[(size + i) % keySize]);
            }
            Bytes data(size, 0x55);
            DataUtils::XorEncode(data, key);
            EXPECT_EQ(data, expected) << keySize << " " << size;
        }
    }
    // The keys are applied one over the other: for length 3 the first gives 2, 1, 2 and the second
    // 4, 4, 4, so '0' (0x30) becomes 0x36, 0x35, 0x36.
    EXPECT_EQ(DataUtils::Encode("000", std::vector<std::string>{"\1\2", "\4"}), "656");
    EXPECT_THROW(DataUtils::Encode("0", std::vector<std::string>{"k", ""}), Base::ArgumentError);
}

TEST(DataUtils, FingerprintsHaveTheirCheckValues) {
    EXPECT_EQ(DataUtils::Crc32(Base::AsBytes("x123456789"), 1), 0xCBF43926);
    EXPECT_EQ(DataUtils::Crc32(Base::AsBytes("x"), 0, 0), 1U);
    EXPECT_EQ(DataUtils::Crc32(Bytes()), 0U);
    EXPECT_EQ(DataUtils::Sha256(Base::AsBytes("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(DataUtils::ToMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(StringUtils::IntHash("abc"), 1677554);
    EXPECT_EQ(StringUtils::IntHash("😀"), 0xD83D * 131 + 0xDE00);
}

TEST(Encoding, MalformedHexAndBase64AreRefused) {
    EXPECT_EQ(FromHex("00fF"), (Bytes{0, 255}));
    EXPECT_EQ(FromBase64("aG\nk="), Base::ToBytes("hi"));
    // "-1" has an even length, so the hex reader must refuse the sign itself and not just an odd
    // count of digits.
    for (const char* bad : {"%%%", "a===", "=aaa", "aa=a", "aaa-", "-1"}) {
        EXPECT_THROW(FromBase64(bad), Base::FormatError) << bad;
        EXPECT_THROW(FromHex(bad), Base::FormatError) << bad;
    }
}

TEST(StringUtils, ShapesAreLooseAndParsingIsStrict) {
    // Passing a shape check does not mean that a number is there: an empty text, a lone sign and
    // point or a trailing bar get through. Parsing gives the default when anything is left over.
    EXPECT_TRUE(StringUtils::IsNum("") && StringUtils::IsNum("+.") && StringUtils::IsFloat("1.5|"));
    EXPECT_TRUE(StringUtils::IsInt("12\n") && StringUtils::IsLong("-1L"));
    EXPECT_FALSE(StringUtils::IsInt("") || StringUtils::IsNum("1.2.") || StringUtils::IsUnsignedInt("+1"));
    EXPECT_EQ(StringUtils::ToInt("12x", 7), 7);
    EXPECT_EQ(StringUtils::ToDouble(" 1,234.5e1 "), 12345);
    EXPECT_EQ(StringUtils::ToDouble("nan", 7), 7);
    EXPECT_EQ(StringUtils::ToFloat("-inf", 7), 7);
    EXPECT_EQ(StringUtils::BytesSizeStr(1024), "1024 Bytes");
    EXPECT_EQ(StringUtils::BytesSizeStr(1152), "1.13 KB");
    // The unit is chosen before rounding, so 1023.999 KB stays in KB and shows as 1024.00.
    EXPECT_EQ(StringUtils::BytesSizeStr(1048575), "1024.00 KB");
    EXPECT_EQ(StringUtils::BytesSizeStr(1048576), "1.00 MB");
}

TEST(LangUtils, NamesAndDigitsConvert) {
    const Support::LogCapture log;
    // Letters count from A = 1 in base 26, so 52 is 1 * 26 + 26, AZ. ToHexStr puts the low byte
    // first. In the escapes a surrogate pair joins into one character, blanks around 41 are
    // tolerated, and a sequence without four usable characters stays as text.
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
    type.Property("Area", &Box::Area).Field(MEMBER(Width)).Field(MEMBER(Height));
}

TEST(LangUtils, CopyOfPropertiesGoesOnPastAFailure) {
    const Support::LogCapture log;
    Box from{0, 9};
    Box to;
    LangUtils::SetProp(Base::Instance::Of(from), "Width", 5);
    LangUtils::CopyProps(Base::Instance::Of(from), Base::Instance::Of(to), {"Height"});
    // The listed name is left out of the copy, so Height keeps its 2 and Area is 5 * 2; a copied 9
    // would give 45.
    EXPECT_EQ(LangUtils::GetProp(Base::Instance::Of(to), "Area").Get<int>(), 10);
    EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("Copy property error, src=")));
}

} // namespace
} // namespace Tech::Velk::Utils
