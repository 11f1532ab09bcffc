#include "VelkEngine/Utils/KeyUtils.h"

#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Utils {
namespace {

using namespace testing;

TEST(KeyUtils, KeyStartsAtItsOffsetAndBadInputIsLogged) {
    const Support::LogCapture log;
    const Base::Bytes key{1, 2};
    EXPECT_EQ(KeyUtils::EncodeBase64("ab", key, 1), "Y2M=");
    EXPECT_EQ(KeyUtils::DecodeBase64("Y2M=", key, 1), "ab");
    EXPECT_EQ(KeyUtils::EncodeBase64(""), "");
    EXPECT_FALSE(KeyUtils::DecodeBase64("%%%"));
    EXPECT_FALSE(KeyUtils::EncodeBase64("ab", key, -1));
    // Negative offsets that lead only to index 0: 'a' ^ 1 is '`', 'a' ^ 7 is 'f', "aa" ^ 7 is "ff".
    EXPECT_EQ(KeyUtils::EncodeBase64("a", key, -2), "YA==");
    EXPECT_EQ(KeyUtils::EncodeBase64("aa", Base::Bytes{7}, -3), "ZmY=");
    EXPECT_EQ(KeyUtils::EncodeBase64("", key, -1), "");
    EXPECT_THAT(log.Errors(), ElementsAre("DecodeBase64() Error: %%%", "EncodeBase64() Error: ab"));
}

} // namespace

} // namespace Tech::Velk::Orvan::Utils
