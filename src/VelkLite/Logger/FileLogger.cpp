/*
 * Appends each record to a file that is opened and closed again within the call, so no descriptor
 * is held between records.
 */
#include "VelkLite/Logger/FileLogger.h"

#include "Base/Files.h"
#include "VelkLite/Logger/Appenders.h"
#include "VelkLite/Logger/LoggerUtils.h"
#include "VelkLite/Utils/IOUtils.h"

#include <fcntl.h>

namespace Tech::Velk::Logger {

FileLogger::FileLogger(std::string filename, bool overwrite)
    : filename_(filename.empty() ? "output.log" : std::move(filename)) {
    if (overwrite || !Utils::IOUtils::ExistFile(filename_)) {
        // By its full path, because a write refuses a name without a folder.
        Utils::IOUtils::WriteFile(Utils::IOUtils::FullPath(filename_), {});
    }
}

void FileLogger::Record(VelkLogType type, std::string_view msg, std::string_view location, const Base::Error* ex) {
    const std::string line = LevelPrefix(type) + LoggerUtils::FormatLog(type, msg, ex, true, location) + '\n';
    // `O_CREAT` brings back a file that was deleted since the last record, and `O_APPEND` puts
    // each write at the file's current end.
    const Base::FileDescriptor file(::open(filename_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (!file || !file.Write(Base::AsBytes(line))) {
        // `Log::write` catches this and prints it, so the other sinks still get the record.
        throw Base::IOError::FromErrno("Cannot append to " + filename_);
    }
}

} // namespace Tech::Velk::Logger
