/*
 * Checks when the start and end callbacks run.
 */
#include "VelkLite/Sys/DeferAction.h"

#include <gtest/gtest.h>

namespace Tech::Velk::Sys {
namespace {

TEST(DeferAction, EndsOnEveryDisposeOrElseWithItsScope) {
    std::string calls;
    {
        const DeferAction scoped([&] { calls += '('; }, [&] { calls += ')'; });
        const DeferAction byHand(nullptr, [&] { calls += 'x'; });
        byHand.Dispose();
        byHand.Dispose();
    }
    // Each Dispose adds an x; the scope's end adds none, but closes the bracket.
    EXPECT_EQ(calls, "(xx)");
}

} // namespace

} // namespace Tech::Velk::Sys
