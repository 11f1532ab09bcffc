#pragma once

#include "Support/HostTest.h"
#include "Support/LogCapture.h"

#include <optional>

namespace Support {

/// A fixture with the engine started, in develop mode, on a headless host.
class EngineTest : public HostTest {
protected:
    void SetUp() override;

    /// What has been logged since the engine started.
    LogCapture& Logs() { return *logs_; }

private:
    std::optional<LogCapture> logs_;
};

} // namespace Support
