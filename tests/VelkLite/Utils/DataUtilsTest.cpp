/*
 * Fixes the byte layouts, range checks, scrambling rule and fingerprints that stored or exchanged
 * data depends on. Readers share one position that moves on with each success and turns to -1 on
 * failure, so one bad read spoils those after it until pos is set again. Reads log and return an
 * empty or zero value, whereas Crc32, Encode and the hex and Base64 decoders throw.
 */
#include "VelkLite/Utils/DataUtils.h"

#include "Support/LogCapture.h"
#include "VelkLite/Utils/Encoding.h"
#include "VelkLite/Utils/StringUtils.h"

#include <gmock/gmock.h>

#include <climits>

namespace Tech::Velk::Utils {
namespace {

using namespace testing;
using Base::Bytes;

TEST(DataUtils, ValuesHaveTheirLayoutsAndReadBack) {
    Bytes data;
    DataUtils::Write(data, 1);
    DataUtils::Write(data, 1.0F, true);
    EXPECT_EQ(DataUtils::Write(data, "é"), 6);
    EXPECT_EQ(data, (Bytes{0, 0, 0, 1, 0, 0, 0x80, 0x3F, 0, 0, 0, 2, 0xC3, 0xA9}));
    int pos = 0;
    EXPECT_EQ(DataUtils::ReadInt32(data, pos), 1);
    EXPECT_EQ(DataUtils::ReadSingle(data, pos, true), 1.0F);
    EXPECT_EQ(DataUtils::ReadString(data, pos), "é");
    // 4 bytes for each number and 4 + 2 for the string: reading has to consume exactly what was
    // written.
    EXPECT_EQ(pos, 14);
}

TEST(DataUtils, RangesThatOverflowOrPassTheEndFail) {
    const Support::LogCapture log;
    const Bytes data{0x7F, 0xFF, 0xFF, 0xFF, 0};
    int pos = 0;
    EXPECT_FALSE(DataUtils::ReadString(data, pos));
    EXPECT_EQ(DataUtils::ReadByte(data, pos), 0);
    // The assignment yields pos itself, so it can be reset and passed by reference in one go.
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
            // Key bytes run 1 to 250, then 0, and start again, so a wrong key offset gives
            // different bytes, except with the one-byte key.
            std::ranges::generate(key, [n = 0]() mutable { return ++n % 251; });
            Bytes expected;
            for (std::size_t i = 0; i < size; ++i) {
                expected.push_back(0x55 ^ key[(size + i) % keySize]);
            }
            Bytes data(size, 0x55);
            DataUtils::XorEncode(data, key);
            EXPECT_EQ(data, expected) << keySize << " " << size;
        }
    }
    EXPECT_EQ(DataUtils::Encode("000", std::vector<std::string>{"\1\2", "\4"}), "656");
    // One empty key among good ones is enough to refuse the whole call; there would be no byte to
    // take modulo its length.
    EXPECT_THROW(DataUtils::Encode("0", std::vector<std::string>{"k", ""}), Base::ArgumentError);
}

TEST(DataUtils, FingerprintsHaveTheirCheckValues) {
    EXPECT_EQ(DataUtils::Crc32(Base::AsBytes("x123456789"), 1), 0xCBF43926);
    // An empty range of data that has bytes gives 1, but empty data gives 0.
    EXPECT_EQ(DataUtils::Crc32(Base::AsBytes("x"), 0, 0), 1U);
    EXPECT_EQ(DataUtils::Crc32(Bytes()), 0U);
    EXPECT_EQ(DataUtils::Sha256(Base::AsBytes("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(DataUtils::ToMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(StringUtils::IntHash("abc"), 1677554);
    // The hash multiplies by 131 and adds UTF-16 units, so the emoji counts as its two surrogates
    // and not as four UTF-8 bytes.
    EXPECT_EQ(StringUtils::IntHash("😀"), 0xD83D * 131 + 0xDE00);
}

TEST(Encoding, MalformedHexAndBase64AreRefused) {
    EXPECT_EQ(FromHex("00fF"), (Bytes{0, 255}));
    // The line break inside the text is skipped, while misplaced or surplus padding below is an
    // error.
    EXPECT_EQ(FromBase64("aG\nk="), Base::ToBytes("hi"));
    for (const char* bad : {"%%%", "a===", "=aaa", "aa=a", "aaa-", "-1"}) {
        EXPECT_THROW(FromBase64(bad), Base::FormatError) << bad;
        EXPECT_THROW(FromHex(bad), Base::FormatError) << bad;
    }
}

} // namespace
} // namespace Tech::Velk::Utils
