// The operations of IOUtils that change the disk.
#include "Base/Clock.h"
#include "Base/Files.h"
#include "Base/Utf16.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/FolderListing.h"
#include "VelkLite/Utils/IOUtils.h"

#include <cstdlib>

namespace Tech::Velk::Utils {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The failure of the third attempt, if there is one.
std::optional<Base::Error> try3(const std::function<void()>& change) {
    int attempt = 0;
    for (const auto pause : {100ms, 1000ms}) {
        const auto error = Base::Try(change);
        if (!error) {
            return std::nullopt;
        }
        Log::Debug("Try IO task error {0} : {1}", ++attempt, error->Message());
        Base::Clock::Sleep(pause);
    }
    return Base::Try(change);
}

std::string folderPart(const std::string& name) {
    return fs::path(name).parent_path();
}

/// "a/b/" as "a/b".
std::string withoutFinalSlash(std::string path) {
    while (path.size() > 1 && path.ends_with('/')) {
        path.pop_back();
    }
    return path;
}

bool findSource(const std::string& srcFile) {
    const bool exists = IsFile(srcFile);
    if (!exists) {
        Log::Error("Cannot find src file : {0}", srcFile);
    }
    return exists;
}

void refuseToOverwrite(const fs::path& path) {
    if (fs::exists(path)) {
        throw Base::IOError(Base::Format("{0} already exists", path));
    }
}

void copyContent(const fs::path& from, const fs::path& to) {
    if (!IsSameEntry(from, to)) {
        Base::ReplaceFile(to, Base::ReadAllBytes(from));
    }
}

void moveFile(const fs::path& from, const fs::path& to) {
    std::error_code failure;
    fs::rename(from, to, failure);
    if (failure == std::errc::cross_device_link) {
        copyContent(from, to);
        fs::remove(from);
    } else if (failure) {
        throw Base::IOError(Base::Format("Cannot move {0} to {1}: {2}", from, to, failure.message()));
    }
}

/// The old folder is set aside, and deleted only once the new one has its place.
void replaceFolder(const std::string& from, const std::string& to) {
    std::string aside = to + ".replaced-XXXXXX";
    if (!::mkdtemp(aside.data())) {
        throw Base::IOError::FromErrno("Cannot replace " + to);
    }
    std::error_code failure;
    if (fs::rename(to, aside, failure); failure) {
        fs::remove(aside);
    } else if (fs::rename(from, to, failure); failure) {
        fs::rename(aside, to);
    }
    if (failure) {
        throw Base::IOError(Base::Format("Cannot replace {0}: {1}", to, failure.message()));
    }
    IOUtils::DeleteDir(aside);
}

struct TreeCopy {
    void Copy(const fs::path& from, const fs::path& to) const {
        const FolderListing listing = ListFolder(from);
        fs::create_directories(to);
        for (const fs::path& file : listing.Files) {
            if (MatchesWildcards(file.filename().native(), Pattern) && (!Rule || Rule(file))) {
                Log::Debug("[Copy] {0} => {1}", file, to / file.filename());
                copyContent(file, to / file.filename());
            }
        }
        for (const fs::path& folder : listing.Folders) {
            // A target inside the source is not part of what is copied, or the copy would never end.
            if (IsRecursive && !IsSameEntry(folder, Target) && (!Rule || Rule(folder))) {
                Copy(folder, to / folder.filename());
            }
        }
    }

    fs::path Target;
    bool IsRecursive;
    std::string_view Pattern;
    const IOUtils::Rule& Rule;
};

} // namespace

bool IOUtils::CreateDir(const std::string& path) {
    if (path.empty() || IsFolder(path)) {
        return !path.empty();
    }
    Log::Debug("[Create] {0}", FullPath(path));
    const auto error = try3([&] { fs::create_directories(path); });
    if (error) {
        Log::Error(*error, "Create dir error");
    }
    return !error;
}

bool IOUtils::DeleteFile(const std::string& filename) {
    if (!IsFile(filename)) {
        return true;
    }
    Log::Debug("[Delete] {0}", FullPath(filename));
    const auto error = try3([&] { fs::remove(filename); });
    if (error) {
        Log::Error(*error, "Delete file error : {0}", FullPath(filename));
    }
    return !error;
}

bool IOUtils::DeleteDir(const std::string& path) {
    if (!IsFolder(path)) {
        return true;
    }
    Log::Debug("[Delete] {0}", FullPath(path));
    const auto error = try3([&] { fs::remove_all(path); });
    if (error) {
        Log::Error(*error, "Delete directory error : {0}", FullPath(path));
    }
    return !error;
}

bool IOUtils::WriteTextFile(const std::string& filename, std::string_view text, bool bom) {
    if (!CreateDir(folderPart(filename))) {
        return false;
    }
    Log::Debug("[write] {0}, {1} characters", filename, Base::Utf16Length(text));
    const std::string content = std::string(bom ? Base::AsText(BOM) : "").append(text);
    const auto error = try3([&] { Base::ReplaceFile(filename, Base::AsBytes(content)); });
    if (error) {
        Log::Error(*error, "Write text file error : {0}", filename);
    }
    return !error;
}

bool IOUtils::WriteFile(const std::string& filename, Base::ByteSpan data) {
    if (!CreateDir(folderPart(filename))) {
        return false;
    }
    Log::Debug("[write] {0}, {1} bytes", filename, data.size());
    const auto error = try3([&] { Base::ReplaceFile(filename, data); });
    if (error) {
        Log::Error(*error, "Write file error : {0}", filename);
    }
    return !error;
}

bool IOUtils::CopyFile(const std::string& srcFile, const std::string& dstFile, bool overwrite) {
    if (!findSource(srcFile) || !CreateDir(folderPart(dstFile))) {
        return false;
    }
    Log::Debug("[Copy] {0} => {1}", srcFile, dstFile);
    const auto error = try3([&] {
        if (!overwrite) {
            refuseToOverwrite(dstFile);
        }
        copyContent(srcFile, dstFile);
    });
    if (error) {
        Log::Error(*error, "Copy file error");
    }
    return !error;
}

bool IOUtils::MoveFile(const std::string& srcFile, const std::string& dstFile, bool overwrite) {
    if (!findSource(srcFile)) {
        return false;
    }
    CreateDir(folderPart(dstFile));
    Log::Debug("[Move] {0} => {1}", srcFile, dstFile);
    if (IsSameEntry(srcFile, dstFile)) {
        return true;
    }
    const auto error = try3([&] {
        if (!overwrite) {
            refuseToOverwrite(dstFile);
        }
        moveFile(srcFile, dstFile);
    });
    if (error) {
        Log::Error(*error, "Move file error");
    }
    return !error;
}

bool IOUtils::MoveDir(const std::string& srcPath, const std::string& dstPath, bool overwrite) {
    if (!IsFolder(srcPath)) {
        Log::Error("Cannot find src path : {0}", srcPath);
        return false;
    }
    const std::string target = withoutFinalSlash(dstPath);
    CreateDir(folderPart(target));
    Log::Debug("[Move] {0} => {1}", srcPath, dstPath);
    if (IsSameEntry(srcPath, target)) {
        return true;
    }
    const auto error = Base::Try([&] {
        if (overwrite && IsFolder(target)) {
            replaceFolder(srcPath, target);
        } else {
            refuseToOverwrite(target);
            fs::rename(srcPath, target);
        }
    });
    if (error) {
        Log::Error(*error, "Move path error, {0} => {1}, error : {2}", srcPath, dstPath, error->Message());
    }
    return !error;
}

bool IOUtils::CopyDir(const std::string& source, const std::string& target, bool recursive, std::string_view pattern,
                      const Rule& rule) {
    if (!IsFolder(source)) {
        Log::Error("Cannot find source path : {0}", FullPath(source));
        return false;
    }
    const TreeCopy copy{FullPath(target), recursive, pattern, rule};
    copy.Copy(FullPath(source), copy.Target);
    return true;
}

} // namespace Tech::Velk::Utils
