/*
 * Contrasts loose shape checks with strict parsing that falls back to a default, and fixes how
 * byte sizes are rounded.
 */
#include "VelkLite/Utils/StringUtils.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Utils {
namespace {

TEST(StringUtils, ShapesAreLooseAndParsingIsStrict) {
    EXPECT_TRUE(StringUtils::IsNum("") && StringUtils::IsNum("+.") && StringUtils::IsFloat("1.5|"));
    EXPECT_TRUE(StringUtils::IsInt("12\n") && StringUtils::IsLong("-1L"));
    EXPECT_FALSE(StringUtils::IsInt("") || StringUtils::IsNum("1.2.") || StringUtils::IsUnsignedInt("+1"));
    EXPECT_EQ(StringUtils::ToInt("12x", 7), 7);
    EXPECT_EQ(StringUtils::ToDouble(" 1,234.5e1 "), 12345);
    // The default also replaces values that are not finite, although their spelling is a known
    // one.
    EXPECT_EQ(StringUtils::ToDouble("nan", 7), 7);
    EXPECT_EQ(StringUtils::ToFloat("-inf", 7), 7);
    EXPECT_EQ(StringUtils::BytesSizeStr(1024), "1024 Bytes");
    // 1152 / 1024 is exactly 1.125, and the half rounds up.
    EXPECT_EQ(StringUtils::BytesSizeStr(1152), "1.13 KB");
    EXPECT_EQ(StringUtils::BytesSizeStr(1048575), "1024.00 KB");
    EXPECT_EQ(StringUtils::BytesSizeStr(1048576), "1.00 MB");
}

} // namespace
} // namespace Tech::Velk::Utils
