/*
 * Reads, writes, creates and deletes files and folders, whose names `BuildPath` joins to the
 * device's data folder. Writes meet in `replace`, which hands a failure back as a value: `write`
 * logs it, while `TryWriteFile` leaves it to the caller. Creating and deleting look at the disk
 * first, and log a failure instead of throwing.
 */
#include "VelkEngine/Utils/ClientUtils.h"

#include "Base/Files.h"
#include "Base/Utf16.h"
#include "Host/Device/Device.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/Encoding.h"
#include "VelkLite/Utils/IOUtils.h"

namespace Tech::Velk::Orvan::Utils {
namespace {

namespace fs = std::filesystem;

// The error code keeps `status` from throwing: a path that cannot be examined counts as not there.
// Links are followed, so a link to a file is a file.
bool is(fs::file_type type, const std::string& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type() == type;
}

enum class Content { Bytes, Text };

std::optional<Base::Error> replace(const std::string& path, Base::ByteSpan data, std::size_t shownSize) {
    return Base::Try([&] {
        // The parent folders are made first, so a name may lie in a folder that does not exist
        // yet.
        fs::create_directories(fs::path(path).parent_path());
        Log::Debug("[Write]{0} size : {1}", path, shownSize);
        Base::ReplaceFile(path, data);
    });
}

void write(const std::string& path, Base::ByteSpan data, Content content) {
    // Empty data is refused before the disk is touched, so an existing file keeps its content.
    // `TryWriteFile` does not pass through here and has no such check.
    if (data.empty()) {
        Log::Error("File data is empty : {0}", path);
        return;
    }
    const bool isText = content == Content::Text;
    // Only the logged size differs for text, which is counted in UTF-16 units: "é" is two bytes in
    // UTF-8 but is shown as 1.
    if (const auto error = replace(path, data, isText ? Base::Utf16Length(Base::AsText(data)) : data.size())) {
        Log::Error(*error, "{0} error : {1}", isText ? "Write text file" : "Write file", path);
    }
}

} // namespace

std::string ClientUtils::BuildPath(std::string_view filename) {
    return Velk::Utils::IOUtils::Paths(Host::Device::DataDir().native(), filename);
}

bool ClientUtils::ExistFile(std::string_view filename) {
    return is(fs::file_type::regular, BuildPath(filename));
}

bool ClientUtils::ExistDirectory(std::string_view filename) {
    return is(fs::file_type::directory, BuildPath(filename));
}

void ClientUtils::CreateDirectory(std::string_view path) {
    if (ExistDirectory(path)) {
        return;
    }
    const std::string fullPath = BuildPath(path);
    Log::Debug("Create directory : {0}", fullPath);
    if (const auto error = Base::Try([&] { fs::create_directories(fullPath); })) {
        Log::Error(*error, "Create directory error : {0}", path);
    }
}

void ClientUtils::DeleteDirectory(std::string_view path) {
    if (!ExistDirectory(path)) {
        return;
    }
    const std::string fullPath = BuildPath(path);
    Log::Debug("Delete directory : {0}", fullPath);
    if (const auto error = Base::Try([&] { fs::remove_all(fullPath); })) {
        Log::Error(*error, "Delete directory error : {0}", path);
    }
}

void ClientUtils::Delete(std::string_view filename) {
    const std::string path = BuildPath(filename);
    Log::Debug("[Delete]{0}", path);
    // Also keeps folders out: `fs::remove` would delete an empty one.
    if (!ExistFile(filename)) {
        return;
    }
    if (const auto error = Base::Try([&] { fs::remove(path); })) {
        Log::Error(*error, "Delete file error : {0}", path);
    }
}

std::optional<std::string> ClientUtils::ReadTextFile(std::string_view filename) {
    const std::optional<Base::Bytes> bytes = ReadFile(filename);
    return bytes ? std::optional(Velk::Utils::DecodeByMark(*bytes)) : std::nullopt;
}

std::optional<Base::Bytes> ClientUtils::ReadFile(std::string_view filename) {
    const std::string path = BuildPath(filename);
    Log::Debug("[Read]{0}", path);
    // An absent result means that there is no such regular file. An exception during the read
    // itself is not caught here, unlike one during a write.
    return ExistFile(filename) ? std::optional(Base::ReadAllBytes(path)) : std::nullopt;
}

void ClientUtils::WriteTextFile(std::string_view filename, std::string_view text) {
    write(BuildPath(filename), Base::AsBytes(text), Content::Text);
}

void ClientUtils::WriteFile(std::string_view filename, Base::ByteSpan data) {
    write(BuildPath(filename), data, Content::Bytes);
}

std::optional<Base::Error> ClientUtils::TryWriteFile(std::string_view filename, Base::ByteSpan data) {
    return replace(BuildPath(filename), data, data.size());
}

} // namespace Tech::Velk::Orvan::Utils
