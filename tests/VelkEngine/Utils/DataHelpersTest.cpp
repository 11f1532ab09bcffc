/*
 * Tests the helpers for keyed Base64 text, JSON nodes and CSV records, with input that they must
 * refuse or log as well as input they accept.
 */
#include "Base/Describe.h"
#include "Base/Json.h"
#include "Support/LogCapture.h"
#include "VelkEngine/Utils/CSVDataUtils.h"
#include "VelkEngine/Utils/JsonUtils.h"
#include "VelkEngine/Utils/KeyUtils.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Utils {
namespace {

using namespace testing;

TEST(KeyUtils, KeyStartsAtItsOffsetAndBadInputIsLogged) {
    const Support::LogCapture log;
    const Base::Bytes key{1, 2};
    // From offset 1 the key gives 2 and then, starting over, 1. 'a' ^ 2 and 'b' ^ 1 are both 'c',
    // so "cc" is what gets encoded.
    EXPECT_EQ(KeyUtils::EncodeBase64("ab", key, 1), "Y2M=");
    EXPECT_EQ(KeyUtils::DecodeBase64("Y2M=", key, 1), "ab");
    EXPECT_EQ(KeyUtils::EncodeBase64(""), "");
    EXPECT_FALSE(KeyUtils::DecodeBase64("%%%"));
    // A negative offset gives no result and is logged with the text.
    EXPECT_FALSE(KeyUtils::EncodeBase64("ab", key, -1));
    EXPECT_THAT(log.Errors(), ElementsAre("DecodeBase64() Error: %%%", "EncodeBase64() Error: ab"));
}

TEST(JsonUtils, ValuesAreMatchedByTheirExactType) {
    using List = std::vector<Base::Value>;
    std::string text;
    // An int stays a number, while the char and the unsigned 3U become strings.
    for (const auto& value : List{nullptr, 1, 0.5F, true, "a", std::vector{1, 2}, 'c', 3U, Base::Json::object()}) {
        text += Base::JsonText(JsonUtils::ToNode(value)) + " ";
    }
    EXPECT_EQ(text, R"(null 1 0.5 true "a" [1,2] "c" "3" {} )");
}

struct TableItem {
    std::string Name;
    float Price = 0;
    bool IsNew = true;
};

// Columns are matched against the members described here; Id is not among them, which accounts for
// the first logged error.
DESCRIBE_TYPE(TableItem) {
    type.Field(MEMBER(Name)).Field(MEMBER(Price)).Field(MEMBER(IsNew));
}

TEST(CSVDataUtils, RecordsAreFilledByColumnNameAndTheLaterIdWins) {
    const Support::LogCapture log;
    // The id 1 comes twice: the later row is kept and the repetition logged.
    const Velk::Data::CSVData csv("Id,Name,Price,IsNew\n1,a,1,1\n1,b,2.5,1\n2", 1, 0);
    const auto items = CSVDataUtils::MakeScriptData<TableItem, int>(csv, 0);
    EXPECT_THAT(items,
                ElementsAre(Pair(1, Pointee(FieldsAre("b", 2.5F, false))), Pair(2, Pointee(FieldsAre("", 0, false)))));
    EXPECT_THAT(log.Errors(),
                ElementsAre(StartsWith("Cannot find field Id in ILType : "), EndsWith("ID : 1 at line 1")));
}

} // namespace
} // namespace Tech::Velk::Orvan::Utils
