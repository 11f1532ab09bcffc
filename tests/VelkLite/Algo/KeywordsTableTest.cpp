#include "VelkLite/Algo/KeywordsTable.h"

#include <gtest/gtest.h>

namespace Tech::Velk::Algo::String {
namespace {

TEST(KeywordsTable, LongestKeywordWinsAndPositionsCountUtf16Units) {
    const KeywordsTable table{"ab", "", "abc"};
    const auto found = table.Find("😀ababc").value();
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0].ToString() + " " + found[1].ToString(), "2:ab 4:abc");
    EXPECT_EQ(table.Replace("😀ababcé", "*"), "😀**é");
    EXPECT_FALSE(table.Find("ABa"));
}

} // namespace
} // namespace Tech::Velk::Algo::String
