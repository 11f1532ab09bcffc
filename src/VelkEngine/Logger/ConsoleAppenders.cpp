#include "VelkEngine/Logger/ConsoleAppenders.h"

#include "Base/Text.h"
#include "Host/Device/Console.h"
#include "VelkLite/Logger/LoggerUtils.h"

namespace Tech::Velk::Orvan::Logger {
namespace {

using Host::Severity;
using Velk::Logger::LoggerUtils;

struct Style {
    std::string_view Prefix; ///< Empty for an unknown level.
    std::string_view RichPrefix;
    Host::Severity Severity;
};

Style styleOf(VelkLogType type) {
    switch (type) {
    case VelkLogType::Debug:
        return {"[DEBUG] ", "<color=lime>[DEBUG]</color> ", Severity::Normal};
    case VelkLogType::Info:
        return {"[INFO]  ", "<color=cyan>[INFO]</color> ", Severity::Normal};
    case VelkLogType::Warn:
        return {"[WARN]  ", "<color=yellow>[WARN]</color> ", Severity::Warning};
    case VelkLogType::Error:
        return {"[ERROR] ", "<color=red>[ERROR]</color> ", Severity::Error};
    }
    return {{}, "<color=white>[UNKNOWN]</color> ", Severity::Normal};
}

void writePlain(VelkLogType type, std::string_view body, const Base::Error* ex) {
    const Style style = styleOf(type);
    if (style.Prefix.empty()) {
        Host::Console::Write(Severity::Error, Base::Format("Unknown log type : {0}", type));
        return;
    }
    std::string text = std::string(style.Prefix).append(body);
    if (ex && type == VelkLogType::Error) {
        LoggerUtils::AppendException(text, *ex);
    }
    Host::Console::Write(style.Severity, text);
}

} // namespace

void AndroidLogAppender::Record(VelkLogType type, std::string_view msg, std::string_view location,
                                const Base::Error* ex) {
    std::string body(msg);
    LoggerUtils::AppendLocation(body, msg, location);
    writePlain(type, body, ex);
}

void SimpleConsoleLogger::Record(VelkLogType type, std::string_view msg, std::string_view, const Base::Error* ex) {
    writePlain(type, msg, ex);
}

void OrvanLogAppender::Record(VelkLogType type, std::string_view msg, std::string_view location,
                              const Base::Error* ex) {
    const Style style = styleOf(type);
    Host::Console::Write(style.Severity,
                         std::string(style.RichPrefix) + LoggerUtils::FormatLog(type, msg, ex, false, location));
}

} // namespace Tech::Velk::Orvan::Logger
