/*
 * Checks that callbacks run through SafeCall cannot break their caller: a missing one is skipped,
 * a throwing one is logged and gives the default, and one that deletes itself stays alive during
 * the call.
 */
#include "VelkLite/Sys/SafeCall.h"

#include "Base/Delegate.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Sys {
namespace {

using namespace testing;

TEST(SafeCall, MissingCallbackIsSilentAndGivesTheDefault) {
    const Support::LogCapture log;
    SafeCall::ExectueAction(nullptr, 1);
    SafeCall::ExectueAction(std::function<void(int)>(), 1, "desc");
    EXPECT_EQ(SafeCall::ExectueFunc(Base::Delegate<int(int)>(), 1, 5), 5);
    EXPECT_EQ(SafeCall::ExectueFunc(nullptr, 5), 5);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(SafeCall, FailureIsLoggedWithArgumentsAndDescription) {
    const Support::LogCapture log;
    const auto half = [](int n, bool fails) { return fails ? throw Base::Error("boom") : n / 2; };
    EXPECT_EQ(SafeCall::ExectueFunc(half, 8, false, -1), 4);
    EXPECT_EQ(SafeCall::ExectueFunc(half, 7, true, -1, "why"), -1);
    // The result is dropped, and without a description the log leaves that place empty.
    SafeCall::ExectueAction(half, 7, true);
    EXPECT_THAT(log.Errors(), ElementsAre(EndsWith("(7,True) error, desc=why, error=boom"),
                                          EndsWith("(7,True) error, desc=, error=boom")));
}

// Outside the callback, which is gone once it has cleared itself if nothing holds it.
struct Download {
    std::function<void(int)> OnDone;
} download;
// Weak, so that watching the token does not keep it alive.
std::weak_ptr<int> capturedToken;
bool wasCaptureAlive = false;

TEST(SafeCall, OneShotCallbackThatClearsItselfLivesUntilItReturns) {
    auto token = std::make_shared<int>(7);
    capturedToken = token;
    download.OnDone = [token = std::move(token)](int) {
        // This destroys the stored function. The call must hold its own copy, or the captured
        // token would die while the callback still uses it.
        download.OnDone = nullptr;
        wasCaptureAlive = !capturedToken.expired() && *token == 7;
    };
    SafeCall::ExectueAction(download.OnDone, 1);
    EXPECT_TRUE(wasCaptureAlive);
    // That copy has to go when the call ends.
    EXPECT_TRUE(capturedToken.expired());
}

} // namespace

} // namespace Tech::Velk::Sys
