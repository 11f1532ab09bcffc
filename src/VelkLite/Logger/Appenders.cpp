/*
 * Turns a record into one line on standard output, plain or coloured. `styleOf` picks the prefix
 * and colour for the level, `LoggerUtils::FormatLog` makes the text, and `printLine` writes and
 * flushes both together.
 */
#include "VelkLite/Logger/Appenders.h"

#include "VelkLite/Logger/LoggerUtils.h"

#include <cstdio>

namespace Tech::Velk::Logger {
namespace {

struct Style {
    std::string Prefix;
    std::string_view Color;
};

Style styleOf(VelkLogType type) {
    switch (type) {
    case VelkLogType::Debug:
        return {"[DEBUG] ", "\x1b[32m"};
    case VelkLogType::Info:
        return {"[INFO] ", "\x1b[36m"};
    case VelkLogType::Warn:
        return {"[WARN] ", "\x1b[33m"};
    case VelkLogType::Error:
        return {"[ERROR] ", "\x1b[31m"};
    }
    // Reached by a value that is not exactly one level, such as a combined mask. Its empty colour
    // makes `ColorConsoleLogger` leave out the escape codes.
    return {"[UNKNOWN] ", {}};
}

/// One call, which holds the stream's lock, so that the lines of two threads never mix.
void printLine(std::string line) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

} // namespace

std::string LevelPrefix(VelkLogType type) {
    return styleOf(type).Prefix;
}

// Passes no location, so an error sent here shows no call stack of its own, only those of `ex`.
void SimpleLogger::Record(VelkLogType type, std::string_view msg, std::string_view, const Base::Error* ex) {
    printLine(LevelPrefix(type) + LoggerUtils::FormatLog(type, msg, ex));
}

void ColorConsoleLogger::Record(VelkLogType type, std::string_view msg, std::string_view location,
                                const Base::Error* ex) {
    const Style style = styleOf(type);
    const std::string prefix = style.Color.empty() ? style.Prefix : std::string(style.Color) + style.Prefix + "\x1b[0m";
    // An absent location differs from an empty one: it also keeps `FormatLog` from adding the call
    // stack to an error.
    const auto shownLocation = showLocation_ ? std::optional(location) : std::nullopt;
    printLine(prefix + LoggerUtils::FormatLog(type, msg, ex, showTime_, shownLocation));
}

} // namespace Tech::Velk::Logger
