#pragma once

#include "VelkLite/Logger/ILogAppender.h"

// The sinks that write to `Host::Console`, at the severity of the record's level.
namespace Tech::Velk::Orvan::Logger {

using Velk::Logger::ILogAppender;
using Velk::Logger::VelkLogType;

/// "[INFO]  message ... location", and for an error the exception chain. After a message of several lines, the
/// location has a line of its own, indented by four blanks. The sink that the framework installs.
class AndroidLogAppender : public ILogAppender {
public:
    void Record(VelkLogType type, std::string_view msg, std::string_view location, const Base::Error* ex) override;
};

/// "[INFO]  message", and for an error the exception chain.
class SimpleConsoleLogger : public ILogAppender {
public:
    void Record(VelkLogType type, std::string_view msg, std::string_view location, const Base::Error* ex) override;
};

class IOSLogAppender : public SimpleConsoleLogger {};

/// The shared line format without the time, after a prefix in rich-text colours.
class OrvanLogAppender : public ILogAppender {
public:
    void Record(VelkLogType type, std::string_view msg, std::string_view location, const Base::Error* ex) override;
};

} // namespace Tech::Velk::Orvan::Logger
