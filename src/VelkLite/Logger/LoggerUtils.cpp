/*
 * Builds the text of a record by appending to one string: time, message, then location or call
 * stack, then the chain of errors. `FormatLog` sets that order. Stack frames, whether of the
 * present stack or of an error, go through `appendFrames`, which does the filtering.
 */
#include "VelkLite/Logger/LoggerUtils.h"

#include "Base/Strings.h"
#include "Base/Text.h"
#include "VelkLite/Utils/DateTime.h"

namespace Tech::Velk::Logger {
namespace {

constexpr std::string_view LogIndent;
constexpr std::string_view LogStackKeyword = "Tech.Velk.Logger.";

void appendLine(std::string& text, std::string_view indent, std::string_view line) {
    text.append("\n").append(indent).append(line);
}

void appendFrames(std::string& text, std::string_view indent, const Base::CallStack& stack) {
    for (const Base::StackFrame& frame : stack.Frames()) {
        // The match is on the frame's whole text, so these classes must keep their namespace for
        // their frames to stay out of the log.
        if (const std::string line = frame.ToString(); line.find(LogStackKeyword) == std::string::npos) {
            appendLine(text, indent, LoggerUtils::TrackIndent);
            text += line;
        }
    }
}

} // namespace

std::string LoggerUtils::FormatLog(VelkLogType type, std::string_view msg, const Base::Error* ex, bool hasTime,
                                   std::optional<std::string_view> location, const Base::CallStack* stack) {
    const bool isMultiLine = msg.find('\n') != std::string_view::npos;

    std::string text = hasTime ? Utils::DateTime::Now().ToString("yyMMdd.HHmmss.fff - ") : std::string();
    // Carriage returns are dropped from messages of several lines only; a message of one line is
    // copied as it is.
    text += isMultiLine ? Base::ReplaceAll(msg, "\r", "") : std::string(msg);

    if (location && type == VelkLogType::Error) {
        AppendStackTrace(text, LogIndent, stack);
    } else if (location) {
        AppendLocation(text, msg, *location);
    }
    // Independent of `location`: an error object shows its own stack even where the record's is
    // left out.
    if (ex) {
        AppendException(text, *ex, LogIndent);
    }
    return text;
}

void LoggerUtils::AppendLocation(std::string& text, std::string_view msg, std::string_view location) {
    // Tests `msg` and not `text`, which may already hold more than the message.
    if (msg.find('\n') != std::string_view::npos) {
        appendLine(text, LogIndent, TrackIndent);
    } else {
        text.append(" ... ");
    }
    text += location;
}

std::string LoggerUtils::ToLocation(std::string_view callerName, std::string_view callerFile, int callerLine) {
    // Without a separator `find_last_of` gives `npos`, and adding 1 wraps to 0, which keeps the
    // whole name. "src/A.cpp", 12 and "Run" give "A.cpp:12:Run()".
    return Base::Format("{0}:{1}:{2}()", callerFile.substr(callerFile.find_last_of("/\\") + 1), callerLine, callerName);
}

void LoggerUtils::AppendException(std::string& text, const Base::Error& exception, std::string_view indent) {
    // Walks from the outer error to the innermost, so the root cause comes last.
    for (const Base::Error* error = &exception; error; error = error->Inner()) {
        appendLine(text, indent, error->TypeName() + ":");
        if (const auto lines = Base::Split(error->Message(), '\n'); lines.size() == 1) {
            text.append(" ").append(lines.front());
        } else {
            for (const std::string& line : lines) {
                appendLine(text, indent, line);
            }
        }
        appendFrames(text, indent, error->Stack());
    }
}

void LoggerUtils::AppendStackTrace(std::string& text, std::string_view indent, const Base::CallStack* stack) {
    // The capture happens here, so without `stack` this must run on the thread that logged, while
    // the logging call is still active.
    appendFrames(text, indent, stack ? *stack : Base::CallStack::Capture());
}

std::string LoggerUtils::ToLogString(const Base::StackFrame* frame) {
    return frame ? frame->ToString() : "<null>";
}

} // namespace Tech::Velk::Logger
