/*
 * Checks what a walk over a ScalableList sees while the list changes under it. A walk stays on the
 * slots it started with: removals empty those slots, additions stay out of sight, and compaction
 * moves the list to new slots that the walk does not follow. Count and Buffer at the end of Dump()
 * show when that move happens.
 */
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
    // Equal values are held once: the extra 1 and the second 9 add nothing, so 0, 1, 2 and 9 less
    // the three removed leave 1.
    EXPECT_THAT(list.Dump(), EndsWith("(Count=1,Buffer=4)"));
}

TEST(ScalableList, ClearEndsAWalkUnlessTheListWasCompactedSince) {
    Numbers list(32);
    auto early = list.GetEnumerator();
    for (int n = 0; n < 15; ++n) {
        list.Drop(n);
    }
    EXPECT_THAT(list.Dump(), EndsWith("(Count=17,Buffer=32)"));
    // Count reaches half of 32 here, so the 16 survivors move to a new buffer. Clear later empties
    // that one alone, and early still finds 16 on the old slots.
    list.Drop(15);
    EXPECT_THAT(list.Dump(), EndsWith("(Count=16,Buffer=16)"));

    auto late = list.GetEnumerator();
    list.Clear();
    EXPECT_FALSE(late.MoveNext());
    ASSERT_TRUE(early.MoveNext());
    EXPECT_EQ(*early.Current(), 16);
}

TEST(ScalableList, WalkKeepsItsItemsAliveUntilItIsDisposedThoughTheListGoes) {
    for (const int removed : {0, 16}) {
        SCOPED_TRACE(removed);
        auto list = std::make_unique<ScalableList<int>>();
        std::vector<std::weak_ptr<int>> items;
        for (int n = 0; n < 32; ++n) {
            auto item = std::make_shared<int>(n);
            items.push_back(item);
            list->Add(std::move(item));
        }
        auto walk = list->GetEnumerator();
        ASSERT_TRUE(walk.MoveNext());
        // Sixteen removals compact the list, which leaves the walk on its old slots.
        for (int n = 0; n < removed; ++n) {
            list->Remove(&n);
        }
        list.reset();

        std::vector<int> seen{*walk.Current()};
        while (walk.MoveNext()) {
            seen.push_back(*walk.Current());
        }
        // With 16 removed the walk gives 0, which was already current, then 16 to 31, and that
        // makes 17.
        EXPECT_EQ(seen.size(), removed > 0 ? 17U : 32U);
        EXPECT_EQ(seen.back(), 31);
        // Even the removed items live on, because the walk itself owns them until Dispose.
        EXPECT_TRUE(std::ranges::none_of(items, &std::weak_ptr<int>::expired));
        walk.Dispose();
        EXPECT_TRUE(std::ranges::all_of(items, &std::weak_ptr<int>::expired));
    }
}

} // namespace

} // namespace Tech::Velk::Sys
