#pragma once

#include "VelkLite/Logger/ILogAppender.h"

#include <string>

namespace Tech::Velk::Logger {

/// Logs to a file, with the level, the time and the location. The file is open only while a record is written.
class FileLogger : public ILogAppender {
public:
    /// The empty name is "output.log". Without `overwrite`, an existing file keeps its lines.
    explicit FileLogger(std::string filename = {}, bool overwrite = true);

    /// Throws `Base::IOError`.
    void Record(VelkLogType type, std::string_view msg, std::string_view location, const Base::Error* ex) override;

private:
    std::string filename_;
};

} // namespace Tech::Velk::Logger
