// Paths, queries, reads and listings. What changes the disk is in IOUtilsChanges.cpp.
#include "VelkLite/Utils/IOUtils.h"

#include "Base/Files.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/Encoding.h"
#include "VelkLite/Utils/FolderListing.h"
#include "VelkLite/Utils/TimeUtils.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

namespace Tech::Velk::Utils {
namespace {

namespace fs = std::filesystem;

enum class Moment { Created, Modified };

int timeOf(const std::string& path, Moment moment) {
    struct statx status{};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_CTIME | STATX_MTIME, &status) != 0) {
        return -1;
    }
    const statx_timestamp created = (status.stx_mask & STATX_BTIME) != 0 ? status.stx_btime : status.stx_ctime;
    const statx_timestamp time = moment == Moment::Created ? created : status.stx_mtime;
    return TimeUtils::GetTimeStamp(TimeUtils::MSTimeStamp2UTC(time.tv_sec * 1000 + time.tv_nsec / 1'000'000));
}

/// Appends one kind of entry. A folder that cannot be listed is logged and left out.
void find(std::vector<std::string>& list, const fs::path& folder, std::vector<fs::path> FolderListing::* kind,
          bool recursive, std::string_view pattern) {
    FolderListing listing;
    if (const auto error = Base::Try([&] { listing = ListFolder(folder); })) {
        Log::Error(*error, "List directory error : {0}", folder);
    }
    for (const fs::path& entry : listing.*kind) {
        if (MatchesWildcards(entry.filename().native(), pattern)) {
            list.push_back(entry);
        }
    }
    if (recursive) {
        for (const fs::path& subfolder : listing.Folders) {
            find(list, subfolder, kind, recursive, pattern);
        }
    }
}

} // namespace

std::string IOUtils::Paths(std::span<const std::string> paths) {
    std::string joined;
    for (const std::string& part : paths) {
        if (part.starts_with('/')) {
            joined.clear();
        } else if (!part.empty() && !joined.empty() && !joined.ends_with('/') && !joined.ends_with('\\')) {
            joined += '/';
        }
        joined += part;
    }
    std::ranges::replace(joined, '\\', '/');
    return joined;
}

std::string IOUtils::FullPath(const std::string& path) {
    std::error_code ignored;
    return path.starts_with('/') ? Paths(path) : Paths(fs::current_path(ignored), path);
}

bool IOUtils::ExistDir(const std::string& path) {
    if (!path.empty()) {
        Log::Debug("[Exist] {0}", FullPath(path));
    }
    return IsFolder(path);
}

bool IOUtils::ExistFile(const std::string& filename) {
    Log::Debug("[Exist] {0}", FullPath(filename));
    return IsFile(filename);
}

std::int64_t IOUtils::FileSize(const std::string& filename) {
    std::error_code failure;
    const auto size = fs::file_size(filename, failure);
    return failure ? -1 : static_cast<std::int64_t>(size);
}

int IOUtils::FileCreateTime(const std::string& filename) {
    return IsFile(filename) ? timeOf(filename, Moment::Created) : -1;
}

int IOUtils::FileModifyTime(const std::string& filename) {
    return IsFile(filename) ? timeOf(filename, Moment::Modified) : -1;
}

int IOUtils::DirCreateTime(const std::string& dir) {
    return IsFolder(dir) ? timeOf(dir, Moment::Created) : -1;
}

int IOUtils::DirModifyTime(const std::string& dir) {
    return IsFolder(dir) ? timeOf(dir, Moment::Modified) : -1;
}

std::optional<std::string> IOUtils::ReadTextFile(const std::string& filename, bool bom) {
    Log::Debug("[read] {0}", filename);
    Base::Bytes content;
    if (const auto error = Base::Try([&] { content = Base::ReadAllBytes(filename); })) {
        Log::Error(*error, "Read text file error : {0}", filename);
        return std::nullopt;
    }
    return bom ? DecodeByMark(content) : DecodeUtf8(content);
}

std::optional<Base::Bytes> IOUtils::ReadFile(const std::string& filename) {
    Log::Debug("[read] {0}", FullPath(filename));
    return IsFile(filename) ? std::optional(Base::ReadAllBytes(filename)) : std::nullopt;
}

std::vector<std::string> IOUtils::FindFiles(const std::string& path, bool recursive, std::string_view pattern) {
    std::vector<std::string> list;
    FindFiles(list, path, recursive, pattern);
    return list;
}

void IOUtils::FindFiles(std::vector<std::string>& list, const std::string& path, bool recursive,
                        std::string_view pattern) {
    if (IsFolder(path)) {
        find(list, FullPath(path), &FolderListing::Files, recursive, pattern);
    }
}

std::optional<std::vector<std::string>> IOUtils::FindDirs(const std::string& path, bool recursive,
                                                          std::string_view pattern) {
    if (!IsFolder(path)) {
        return std::nullopt;
    }
    std::vector<std::string> list;
    find(list, FullPath(path), &FolderListing::Folders, recursive, pattern);
    return list;
}

} // namespace Tech::Velk::Utils
