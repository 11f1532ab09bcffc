#pragma once

#include "VelkLite/Logger/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace Support {

/// Becomes the only log sink and opens all levels. Make it after the engine has started, which installs its own sink.
/// Records may come from any thread.
class LogCapture {
public:
    using Level = Tech::Velk::Logger::VelkLogType;

    LogCapture();

    /// The messages so far whose level is in `mask`.
    std::vector<std::string> Messages(Level mask) const;
    std::vector<std::string> Errors() const { return Messages(Level::Error); }
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

} // namespace Support
