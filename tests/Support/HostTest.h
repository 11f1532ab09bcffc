#pragma once

#include "Host/Player.h"
#include "Support/Waiting.h"

#include <gtest/gtest.h>

namespace Support {

/// A fixture with a headless host on the manual clock, an empty application folder and an empty data folder.
class HostTest : public testing::Test {
protected:
    /// Runs before the host starts, for a test that wants another profile, screen or folder.
    virtual void Configure(Host::PlayerOptions& /*options*/) {}

    void SetUp() override;
    void TearDown() override;
};

/// The length of a frame in tests: 20 ms, so that the usual delays are whole numbers of frames.
inline constexpr Base::Duration FrameTime = std::chrono::milliseconds(20);

/// Moves the clock on by `FrameTime` and runs a frame, `count` times.
void RunFrames(int count = 1);

/// Runs frames until `duration` has passed.
void RunFor(Base::Duration duration);

/// Runs frames, and the main loop between them, until `condition` holds. Waits for real sockets and threads.
void RunUntil(const std::function<bool()>& condition);

template <class T>
T RunUntilDone(const Base::Task<T>& task) {
    RunUntil([&] { return task.IsDone(); });
    return task.Result();
}

} // namespace Support
