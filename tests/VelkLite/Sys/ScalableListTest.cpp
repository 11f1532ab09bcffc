#include "VelkLite/Sys/ScalableList.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Sys {
namespace {

using namespace testing;

struct Numbers : ScalableList<int> {
    explicit Numbers(int count) {
        for (int n = 0; n < count; ++n) {
            Add(std::make_shared<int>(n));
        }
    }
    void Drop(int n) { Remove(&n); }
};

TEST(ScalableList, WalkSkipsRemovedItemsAndNeverSeesAddedOnes) {
    Numbers list(3);
    list.Add(std::make_shared<int>(1));
    std::vector<int> seen;
    for (const int* n : list) {
        list.Drop(*n);
        list.Drop(1);
        list.Add(std::make_shared<int>(9));
        seen.push_back(*n);
    }
    EXPECT_THAT(seen, ElementsAre(0, 2));
    EXPECT_THAT(list.Dump(), EndsWith("(Count=1,Buffer=4)"));
}

TEST(ScalableList, ClearEndsAWalkUnlessTheListWasCompactedSince) {
    Numbers list(32);
    auto early = list.GetEnumerator();
    for (int n = 0; n < 15; ++n) {
        list.Drop(n);
    }
    EXPECT_THAT(list.Dump(), EndsWith("(Count=17,Buffer=32)"));
    list.Drop(15);
    EXPECT_THAT(list.Dump(), EndsWith("(Count=16,Buffer=16)"));

    auto late = list.GetEnumerator();
    list.Clear();
    EXPECT_FALSE(late.MoveNext());
    ASSERT_TRUE(early.MoveNext());
    EXPECT_EQ(*early.Current(), 16);
}

} // namespace

} // namespace Tech::Velk::Sys
