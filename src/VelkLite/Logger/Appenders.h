#pragma once

#include "VelkLite/Logger/ILogAppender.h"

#include <string>

// The sinks that need neither host nor file. Each writes the `LevelPrefix`, and then `LoggerUtils::FormatLog`'s text.
namespace Tech::Velk::Logger {

/// "[INFO] "
std::string LevelPrefix(VelkLogType type);

/// Standard output, with the time and without the location. The log starts with this sink.
class SimpleLogger : public ILogAppender {
public:
    void Record(VelkLogType type, std::string_view msg, std::string_view location, const Base::Error* ex) override;
};

/// Standard output, with the level in a terminal colour.
class ColorConsoleLogger : public ILogAppender {
public:
    explicit ColorConsoleLogger(bool showTime = false, bool showLocation = false)
        : showTime_(showTime), showLocation_(showLocation) {}

    void Record(VelkLogType type, std::string_view msg, std::string_view location, const Base::Error* ex) override;

private:
    bool showTime_;
    bool showLocation_;
};

class EmptyLogger : public ILogAppender {
public:
    void Record(VelkLogType, std::string_view, std::string_view, const Base::Error*) override {}
};

} // namespace Tech::Velk::Logger
