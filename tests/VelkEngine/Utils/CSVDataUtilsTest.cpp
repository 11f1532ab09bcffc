/*
 * Checks how records are filled from CSV text by column name, including a repeated id and missing
 * cells.
 */
#include "VelkEngine/Utils/CSVDataUtils.h"

#include "Base/Describe.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Utils {
namespace {

using namespace testing;

struct TableItem {
    std::string Name;
    float Price = 0;
    bool IsNew = true;
};

DESCRIBE_TYPE(TableItem) {
    type.Field(MEMBER(Name)).Field(MEMBER(Price)).Field(MEMBER(IsNew));
}

TEST(CSVDataUtils, RecordsAreFilledByColumnNameAndTheLaterIdWins) {
    const Support::LogCapture log;
    // The cell 1 does not read as true, so "b" gets false. The last row has only an id, and its
    // missing cells give "", 0 and false, although IsNew starts as true.
    const Velk::Data::CSVData csv("Id,Name,Price,IsNew\n1,a,1,1\n1,b,2.5,1\n2", 1, 0);
    const auto items = CSVDataUtils::MakeScriptData<TableItem, int>(csv, 0);
    EXPECT_THAT(items,
                ElementsAre(Pair(1, Pointee(FieldsAre("b", 2.5F, false))), Pair(2, Pointee(FieldsAre("", 0, false)))));
    EXPECT_THAT(log.Errors(),
                ElementsAre(StartsWith("Cannot find field Id in ILType : "), EndsWith("ID : 1 at line 1")));
}

} // namespace

} // namespace Tech::Velk::Orvan::Utils
