/*
 * Checks the small runtime helpers: guarded callbacks, a list that may change while it is walked,
 * objects that stay registered until destroyed, and paired start and end actions. An exception
 * from a callback or from clean-up code has to end in the log and not reach the caller, so those
 * tests open a LogCapture first. The list tests read Count and Buffer from Dump() to see when the
 * storage shrinks.
 */
#include "Base/Delegate.h"
#include "Support/LogCapture.h"
#include "VelkLite/Sys/ADestroyableObject.h"
#include "VelkLite/Sys/DeferAction.h"
#include "VelkLite/Sys/SafeCall.h"
#include "VelkLite/Sys/ScalableList.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Sys {
namespace {

using namespace testing;

TEST(SafeCall, MissingCallbackIsSilentAndGivesTheDefault) {
    const Support::LogCapture log;
    SafeCall::ExectueAction(nullptr, 1);
    SafeCall::ExectueAction(std::function<void(int)>(), 1, "desc");
    // What follows the callback's own arguments is the default: 1 is the argument here, and 5 the
    // answer when there is nothing to call.
    EXPECT_EQ(SafeCall::ExectueFunc(Base::Delegate<int(int)>(), 1, 5), 5);
    EXPECT_EQ(SafeCall::ExectueFunc(nullptr, 5), 5);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(SafeCall, FailureIsLoggedWithArgumentsAndDescription) {
    const Support::LogCapture log;
    const auto half = [](int n, bool fails) { return fails ? throw Base::Error("boom") : n / 2; };
    EXPECT_EQ(SafeCall::ExectueFunc(half, 8, false, -1), 4);
    EXPECT_EQ(SafeCall::ExectueFunc(half, 7, true, -1, "why"), -1);
    SafeCall::ExectueAction(half, 7, true);
    EXPECT_THAT(log.Errors(), ElementsAre(EndsWith("(7,True) error, desc=why, error=boom"),
                                          EndsWith("(7,True) error, desc=, error=boom")));
}

struct Numbers : ScalableList<int> {
    explicit Numbers(int count) {
        for (int n = 0; n < count; ++n) {
            Add(std::make_shared<int>(n));
        }
    }
    // Passes the address of a local, so Remove has to match by value and not by pointer.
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
    // The sixteenth removal brings Count down to half of Buffer, which moves the list to new
    // storage and leaves early on the old.
    list.Drop(15);
    EXPECT_THAT(list.Dump(), EndsWith("(Count=16,Buffer=16)"));

    auto late = list.GetEnumerator();
    list.Clear();
    EXPECT_FALSE(late.MoveNext());
    ASSERT_TRUE(early.MoveNext());
    EXPECT_EQ(*early.Current(), 16);
}

struct Fragile : ADestroyableObject {
    void onDestroy() override { throw Base::Error("boom"); }
};

TEST(ADestroyableObject, IsKeptUntilDestroyedOnceEvenIfItsCleanUpFails) {
    const Support::LogCapture log;
    // The shared pointer is dropped at once, so the bus alone keeps this object alive and the raw
    // pointer valid until Destroy.
    Fragile* const first = Base::New<Fragile>().get();
    const auto second = Base::New<Fragile>();
    EXPECT_THROW(Fragile(), Base::StateError) << "It would not be registered";
    EXPECT_THAT(DestroyableObjectBus::GetEnumerator(), SizeIs(2));

    second->Destroy();
    second->Destroy();
    EXPECT_TRUE(second->IsDestroyed());
    // Two Destroy calls give one line, so onDestroy ran once, and its exception did not stop the
    // removal from the bus.
    EXPECT_THAT(log.Errors(), ElementsAre(EndsWith("Fragile, error=boom")));
    EXPECT_THAT(DestroyableObjectBus::GetEnumerator(), ElementsAre(Key(first->GetIdentity())));

    first->Destroy();
    EXPECT_THAT(DestroyableObjectBus::GetEnumerator(), IsEmpty());
}

TEST(DeferAction, EndsOnEveryDisposeOrElseWithItsScope) {
    std::string calls;
    {
        const DeferAction scoped([&] { calls += '('; }, [&] { calls += ')'; });
        const DeferAction byHand(nullptr, [&] { calls += 'x'; });
        // Each Dispose runs the end action again, but leaving the scope after a Dispose does not,
        // hence two x and not three. scoped was declared first and so closes last.
        byHand.Dispose();
        byHand.Dispose();
    }
    EXPECT_EQ(calls, "(xx)");
}

} // namespace
} // namespace Tech::Velk::Sys
