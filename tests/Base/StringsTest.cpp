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

TEST(Strings, TrimmingWhiteSpaceTakesEveryUnicodeSpaceFromBothEndsOnly) {
    EXPECT_EQ(TrimWhiteSpace("\u3000\u00A0 \t\u2028a\u3000b\r\n\u0085\u202F\u205F\u1680"), "a\u3000b");
    EXPECT_EQ(TrimWhiteSpace("\u3000\u2000\u200A"), "");
    // The zero-width no-break space and the zero-width space are not white space.
    EXPECT_EQ(TrimWhiteSpace("\uFEFFa\u200B"), "\uFEFFa\u200B");
    EXPECT_EQ(Trim("\u3000a\u00A0"), "\u3000a\u00A0");
}

TEST(Utf16, PairsAreJoinedAndWhatIsNoCharacterIsReplaced) {
    EXPECT_EQ(ToUtf16("a\U0001F600"), u"a\xD83D\xDE00");
    EXPECT_EQ(FromUtf16(u"\xD83D\xDE00\xD83D"), "\U0001F600\uFFFD");
    EXPECT_EQ(ValidUtf8("a\xFF-\xE2\x82"), "a\uFFFD-\uFFFD");
}

} // namespace
} // namespace Base
