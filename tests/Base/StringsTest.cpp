#include "Base/Strings.h"

#include "Base/Utf16.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

TEST(Strings, ANumberIsTheWholeTextAndWithinRange) {
    EXPECT_EQ(ParseNumber<int>(" +42\n"), 42);
    EXPECT_EQ(ParseNumber<int>("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseNumber<double>("1.5e3"), 1500.0);
    for (const char* bad : {"", "+", "+-1", "1 2", "12x", "1.0", "2147483648"}) {
        EXPECT_EQ(ParseNumber<int>(bad), std::nullopt) << bad;
    }
}

TEST(Utf16, PairsAreJoinedAndWhatIsNoCharacterIsReplaced) {
    EXPECT_EQ(ToUtf16("a\U0001F600"), u"a\xD83D\xDE00");
    EXPECT_EQ(FromUtf16(u"\xD83D\xDE00\xD83D"), "\U0001F600\uFFFD");
    EXPECT_EQ(ValidUtf8("a\xFF-\xE2\x82"), "a\uFFFD-\uFFFD");
}

} // namespace
} // namespace Base
