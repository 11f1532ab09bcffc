#pragma once

#include "Base/CallStack.h"
#include "Base/Error.h"
#include "VelkLite/Logger/VelkLogType.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tech::Velk::Logger {

/// The line format that the sinks share. Stack frames of the logging classes are left out. Any thread.
class LoggerUtils {
public:
    LoggerUtils() = delete;

    static constexpr std::string_view TrackIndent = "    ";

    /// The local time, the message, the location, and the chain of `ex`, which may be null.
    ///
    /// An error shows a call stack in place of its location: `stack`, for a record that is formatted later than it
    /// was logged, or else the present one. Without a location it shows neither.
    static std::string FormatLog(VelkLogType type, std::string_view msg, const Base::Error* ex, bool hasTime = true,
                                 std::optional<std::string_view> location = {}, const Base::CallStack* stack = nullptr);

    /// Appends " ... " and `location` to a record of `msg`; after a message of several lines, a line of its own,
    /// indented by `TrackIndent`, so that the message's last line stays clear of it.
    static void AppendLocation(std::string& text, std::string_view msg, std::string_view location);

    /// "File.cpp:12:Member()"
    static std::string ToLocation(std::string_view callerName, std::string_view callerFile, int callerLine);

    /// Appends the type, message and stack of `exception` and of each inner one, each beginning a new line.
    static void AppendException(std::string& text, const Base::Error& exception, std::string_view indent = "\t");

    /// Appends a line for each frame of `stack`, or of the present stack.
    static void AppendStackTrace(std::string& text, std::string_view indent = "\t",
                                 const Base::CallStack* stack = nullptr);

    /// "Type.Function() in File:Line:Column", or "<null>".
    static std::string ToLogString(const Base::StackFrame* frame);
};

} // namespace Tech::Velk::Logger
