#include "VelkLite/Logger/Appenders.h"

#include "Base/Files.h"
#include "VelkLite/Logger/LoggerUtils.h"
#include "VelkLite/Utils/IOUtils.h"

#include <fcntl.h>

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
    return {"[UNKNOWN] ", {}};
}

/// One call, which holds the stream's lock, so that the lines of two threads never mix.
void printLine(std::string line) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

} // namespace

void SimpleLogger::Record(VelkLogType type, std::string_view msg, std::string_view, const Base::Error* ex) {
    printLine(styleOf(type).Prefix + LoggerUtils::FormatLog(type, msg, ex));
}

void ColorConsoleLogger::Record(VelkLogType type, std::string_view msg, std::string_view location,
                                const Base::Error* ex) {
    const Style style = styleOf(type);
    const std::string prefix = style.Color.empty() ? style.Prefix : std::string(style.Color) + style.Prefix + "\x1b[0m";
    const auto shownLocation = showLocation_ ? std::optional(location) : std::nullopt;
    printLine(prefix + LoggerUtils::FormatLog(type, msg, ex, showTime_, shownLocation));
}

FileLogger::FileLogger(std::string filename, bool overwrite)
    : filename_(filename.empty() ? "output.log" : std::move(filename)) {
    if (overwrite || !Utils::IOUtils::ExistFile(filename_)) {
        // By its full path, because a write refuses a name without a folder.
        Utils::IOUtils::WriteFile(Utils::IOUtils::FullPath(filename_), {});
    }
}

void FileLogger::Record(VelkLogType type, std::string_view msg, std::string_view location, const Base::Error* ex) {
    const std::string line = styleOf(type).Prefix + LoggerUtils::FormatLog(type, msg, ex, true, location) + '\n';
    const Base::FileDescriptor file(::open(filename_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (!file || !file.Write(Base::AsBytes(line))) {
        throw Base::IOError::FromErrno("Cannot append to " + filename_);
    }
}

} // namespace Tech::Velk::Logger
