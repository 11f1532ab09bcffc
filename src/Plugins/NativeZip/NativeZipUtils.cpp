/*
 * Reads single entries from zip archives in memory, and packs folders into archives and back by
 * way of temporary files. The work runs inside small guards that log an exception and turn it into
 * an empty result or false. Temporary names are unique within the process, which lets calls on
 * several threads share one `tempPath`. The Pro pair nests one archive in another, and its
 * unpacking side also accepts a plain one.
 */
#include "Plugins/NativeZip/NativeZipUtils.h"

#include "Host/Zip/ZipReader.h"
#include "Host/Zip/ZipWriter.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Sys/DeferAction.h"
#include "VelkLite/Utils/IOUtils.h"
#include "VelkLite/Utils/TimeUtils.h"

#include <atomic>

namespace VelkSdk::Plugins::NativeZip {
namespace {

using Host::ZipLevel;
using Host::ZipReader;
using Tech::Velk::Log;
using Tech::Velk::Sys::DeferAction;
using Tech::Velk::Utils::IOUtils;

// The counter separates calls within one millisecond, and the time separates runs, in which the
// counter starts again at 0. Two calls at time 1000 give "temp_1000_0" and "temp_1000_1".
std::string makeTempPath(const std::string& tempPath) {
    static constinit std::atomic<std::int64_t> index = 0;
    const std::int64_t now = Tech::Velk::Utils::TimeUtils::GetMSTimeStamp();
    return IOUtils::Paths(tempPath, Base::Format("temp_{0}_{1}", now, index++));
}

bool checkExists(const std::string& dir) {
    const bool exists = IOUtils::ExistDir(dir);
    if (!exists) {
        Log::Error("Directory does not exist : {0}", dir);
    }
    return exists;
}

bool compress(const std::string& dir, const std::function<void()>& step) {
    const auto error = Base::Try(step);
    if (error) {
        Log::Error(*error, "Compress error. dir={0}, error={1}", dir, error->Message());
    }
    return !error;
}

bool extract(const std::string& dir, const std::function<void()>& step) {
    const auto error = Base::Try(step);
    if (error) {
        Log::Error(*error, "Unzip dir error, dir={0}, error={1}", dir, error->Message());
    }
    return !error;
}

bool extractPlain(Base::ByteSpan data, const std::string& dir) {
    return extract(dir, [&] { ZipReader::OfBytes(data).ExtractTo(dir); });
}

std::optional<Base::Bytes> readArchive(const std::string& file) {
    auto data = IOUtils::ReadFile(file);
    if (!data) {
        Log::Error("Read zip file error : {0}", file);
    }
    return data;
}

// If `read` throws, `content` keeps its default, an empty optional. A missing entry that `read`
// reports as empty gives the same result without an error line.
template <class Read>
std::invoke_result_t<Read> readEntry(const std::string& entry, const Read& read) {
    std::invoke_result_t<Read> content;
    if (const auto error = Base::Try([&] { content = read(); })) {
        Log::Error(*error, "Read zip file error : {0}", entry);
    }
    return content;
}

} // namespace

std::optional<Base::Bytes> NativeZipUtils::ReadFile(Base::ByteSpan data, const std::string& entry) {
    return ReadFile(data, entry, ZipReader::MaxEntryBytes());
}

std::optional<Base::Bytes> NativeZipUtils::ReadFile(Base::ByteSpan data, const std::string& entry,
                                                    std::uint64_t maxBytes) {
    return readEntry(entry, [&] { return ZipReader::OfBytes(data).Read(entry, maxBytes); });
}

std::optional<std::string> NativeZipUtils::ReadText(Base::ByteSpan data, const std::string& entry,
                                                    std::uint64_t maxBytes) {
    return readEntry(entry, [&] { return ZipReader::OfBytes(data).ReadText(entry, maxBytes); });
}

std::optional<Base::Bytes> NativeZipUtils::ZipDir(const std::string& dir, const std::string& tempPath) {
    if (!checkExists(dir)) {
        return std::nullopt;
    }
    const std::string file = makeTempPath(tempPath) + ".bytes";
    // Set up before compression starts, so that a half-written file is deleted too. On success the
    // result is already in memory when this runs.
    const DeferAction cleanUp(nullptr, [&] { IOUtils::DeleteFile(file); });
    return compress(dir, [&] { Host::ZipFolder(dir, file, ZipLevel::Best); }) ? readArchive(file) : std::nullopt;
}

void NativeZipUtils::UnzipDir(Base::ByteSpan data, const std::string& dir) {
    extractPlain(data, dir);
}

std::optional<Base::Bytes> NativeZipUtils::ZipDirPro(const std::string& dir, const std::string& tempPath,
                                                     const std::string& password) {
    if (!checkExists(dir)) {
        return std::nullopt;
    }
    const std::string inner = makeTempPath(tempPath) + ".bytes";
    const std::string outer = makeTempPath(tempPath) + ".bytes";
    const DeferAction cleanUp(nullptr, [&] {
        IOUtils::DeleteFile(inner);
        IOUtils::DeleteFile(outer);
    });
    const bool isCompressed = compress(dir, [&] {
        // The inner archive is only stored, so that the outer one compresses all the files as one
        // stream and can use what they have in common. It must be complete before the next step
        // reads it.
        Host::ZipFolder(dir, inner, ZipLevel::Store);
        Host::ZipFile(inner, std::string(ARCHIVE_DATA), outer, password);
    });
    std::optional<Base::Bytes> data;
    // An exception while reading the result back is logged here and leaves `data` empty, as a
    // failed compression does.
    if (const auto error = Base::Try([&] { data = isCompressed ? readArchive(outer) : std::nullopt; })) {
        Log::Error(*error, "Zip dir error : {0}", dir);
    }
    return data;
}

bool NativeZipUtils::UnzipDirPro(Base::ByteSpan data, const std::string& dir, const std::string& tempPath,
                                 const std::string& password) {
    if (data.empty()) {
        Log::Error("Unzip data is empty : {0}", dir);
        return false;
    }
    std::uint64_t innerSize = 0;
    // Only asks how large the inner archive claims to be, which needs no password. An archive that
    // cannot be opened at all ends here.
    if (!extract(dir, [&] { innerSize = ZipReader::OfBytes(data).DeclaredSize(std::string(ARCHIVE_DATA)); })) {
        return false;
    }
    // No inner archive, or an empty one: `data` is unpacked as an ordinary archive, and neither
    // the password nor a temporary folder is used.
    if (innerSize == 0) {
        return extractPlain(data, dir);
    }

    const std::string tempDir = makeTempPath(tempPath);
    const DeferAction cleanUp(nullptr, [&] { IOUtils::DeleteDir(tempDir); });
    // Both steps share one guard: if the outer archive fails to unpack, for instance over a wrong
    // password, the inner one is not opened and `dir` is not touched by it. The inner archive is
    // read from its file.
    return extract(dir, [&] {
        ZipReader::OfBytes(data, password).ExtractTo(tempDir);
        ZipReader::OfFile(IOUtils::Paths(tempDir, ARCHIVE_DATA)).ExtractTo(dir);
    });
}

} // namespace VelkSdk::Plugins::NativeZip
