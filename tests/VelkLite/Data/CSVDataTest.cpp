#include "VelkLite/Data/CSVData.h"

#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Data {
namespace {

using namespace testing;

TEST(CSVData, QuotesBlanksAndEmptyLinesAreReadAndWrittenBack) {
    const Support::LogCapture log;
    const CSVData csv(Base::AsBytes("\xEF\xBB\xBFid, text \r\n\r\n7 , \"a,\"\"b\"\"\n\" \rx,\" \","), 1, 0);
    EXPECT_EQ(csv.Data, (CSVData::Rows{{"id", "text"}, {"7", "a,\"b\"\n"}, {"x", " ", ""}}));
    EXPECT_EQ(csv.ToCSVData(), "id,text\n7,\"a,\"\"b\"\"\n\"\nx,\" \",\n");
    EXPECT_EQ(csv.Length(), 2);
    EXPECT_EQ(csv.GetInt(0, "id"), 7);
    EXPECT_EQ(csv.GetInt(1, "id"), 0);
    EXPECT_FALSE(csv.GetString(2, 0) || csv.GetString(0, "other"));
    EXPECT_THAT(log.Errors(), ElementsAre("Cannot find CVS column : other"));
}

TEST(CSVData, UnclosedQuoteAndOverlongRecordAreRefused) {
    EXPECT_THROW(CSVData("a,\"b"), Base::FormatError);
    EXPECT_THROW(CSVData(std::string(32769, 'x')), Base::FormatError);
}

TEST(CSVData, ClearingKeepsExactlyTheHeadRows) {
    CSVData csv("a", 3);
    csv.ClearLines();
    EXPECT_EQ(csv.AddLine({"b"}), 0);
    EXPECT_EQ(csv.ToCSVData(), "a\n\n\nb\n");
}

} // namespace
} // namespace Tech::Velk::Data
