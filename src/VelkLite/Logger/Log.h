#pragma once

#include "Base/Error.h"
#include "VelkLite/Logger/ILogAppender.h"
#include "VelkLite/Logger/ILogTagsGetter.h"
#include "VelkLite/Logger/LogFormat.h"
#include "VelkLite/Logger/VelkLogType.h"

#include <memory>

namespace Tech::Velk::Logger {

/// The process-wide log.
///
///     Log::Debug("Read {0} lines from {1}", count, name);
///     Log::Error(*error, "Cannot load {0}", name);
///     Log::Info("{0}", textFromOutside);
///
/// Arguments appear in their text forms (see `Base::ToText`), which are made only if the record passes its mask.
/// Any thread. Masks and the tag getter are meant to be set at start: each change keeps a little memory for good.
class Log {
public:
    Log() = delete;

    template <class... Args>
    static void Debug(LogFormat<sizeof...(Args)> format, const Args&... args) {
        record(VelkLogType::Debug, nullptr, format, args...);
    }

    template <class... Args>
    static void Info(LogFormat<sizeof...(Args)> format, const Args&... args) {
        record(VelkLogType::Info, nullptr, format, args...);
    }

    template <class... Args>
    static void Warn(LogFormat<sizeof...(Args)> format, const Args&... args) {
        record(VelkLogType::Warn, nullptr, format, args...);
    }

    template <class... Args>
    static void Error(LogFormat<sizeof...(Args)> format, const Args&... args) {
        record(VelkLogType::Error, nullptr, format, args...);
    }

    template <class... Args>
    static void Error(const Base::Error& ex, LogFormat<sizeof...(Args)> format, const Args&... args) {
        record(VelkLogType::Error, &ex, format, args...);
    }

    /// Replaces all sinks by this one. Null leaves none.
    static void SetAppender(std::shared_ptr<ILogAppender> appender);

    /// Adds a sink after the others, also if it is already among them.
    static void AddAppender(std::shared_ptr<ILogAppender> appender);

    /// Sets the levels that pass for `tag`. The empty tag stands for records whose tags have no mask.
    static void AddConfig(std::string_view tag, VelkLogType mask);

    /// Null is ignored.
    static void SetTagsGetter(std::shared_ptr<ILogTagsGetter> getter);

private:
    template <class... Args>
    static void record(VelkLogType type, const Base::Error* ex, const LogFormat<sizeof...(Args)>& format,
                       const Args&... args) {
        if (passes(type, format.Site)) {
            write(type, Base::Format(format.Text, args...), ex, format.Site);
        }
    }

    static bool passes(VelkLogType type, const CallSite& site);
    static void write(VelkLogType type, std::string_view msg, const Base::Error* ex, const CallSite& site);
};

} // namespace Tech::Velk::Logger

namespace Tech::Velk {

using Logger::Log;

} // namespace Tech::Velk
