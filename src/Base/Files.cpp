#include "Base/Files.h"

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Base/Text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace Base {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporaryPrefix = ".~replacing-";

[[noreturn]] void fail(std::string_view verb, const fs::path& path) {
    throw IOError::FromErrno(Format("Cannot {0} {1}", verb, path));
}

std::string_view kindOf(mode_t mode) {
    switch (mode & S_IFMT) {
    case S_IFDIR:
        return "a folder";
    case S_IFIFO:
        return "a pipe";
    case S_IFCHR:
    case S_IFBLK:
        return "a device";
    default:
        return "not a regular file";
    }
}

/// `OpenRegularFile`, with what the look found in `status`.
FileDescriptor openRegular(const fs::path& file, struct stat& status) {
    // Looked at through the descriptor, so that nothing can take the file's place between the look and the read.
    // Opening does not wait for the writer of a pipe, nor make a terminal this process's own.
    FileDescriptor opened(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened || ::fstat(opened.Number(), &status) != 0) {
        fail("read", file);
    }
    if (!S_ISREG(status.st_mode)) {
        throw IOError(Format("Cannot read {0}: it is {1}", file, kindOf(status.st_mode)));
    }
    // A regular file never makes a read wait, but some file systems would still answer EAGAIN.
    const int flags = ::fcntl(opened.Number(), F_GETFL);
    if (flags < 0 || ::fcntl(opened.Number(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        fail("read", file);
    }
    return opened;
}

template <class Content>
Content readAll(const fs::path& path) {
    struct stat status{};
    const FileDescriptor file = openRegular(path, status);
    // One byte more than the size, so that the read which finds the end needs no room of its own.
    Content content(static_cast<std::size_t>(status.st_size) + 1, 0);
    std::size_t size = 0;
    while (const ssize_t count = ::read(file.Number(), content.data() + size, content.size() - size)) {
        if (count < 0 && errno != EINTR) {
            fail("read", path);
        }
        size += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        if (size == content.size()) {
            content.resize(size * 2);
        }
    }
    content.resize(size);
    return content;
}

/// A writer holds a lock on its temporary file, so one that can be locked was left by a process that died.
void clearLeftoversOnce(const fs::path& folder) {
    static Immortal<std::mutex> mutex;
    static Immortal<std::set<std::string>> cleared;
    const std::lock_guard lock(*mutex);
    if (!cleared->insert(folder.native()).second) {
        return;
    }
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure); entry != fs::end(entry); entry.increment(failure)) {
        if (IsTemporaryFile(entry->path().filename().native())) {
            // Without blocking, should a pipe have taken such a name.
            const FileDescriptor file(::open(entry->path().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            if (file && ::flock(file.Number(), LOCK_EX | LOCK_NB) == 0) {
                ::unlink(entry->path().c_str());
            }
        }
    }
}

FileDescriptor createTemporary(const fs::path& folder, fs::path& path) {
    static constinit std::atomic<unsigned> counter = 0;
    while (true) {
        path = folder / Format("{0}{1}-{2}", TemporaryPrefix, ::getpid(), counter++);
        FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file) {
            ::flock(file.Number(), LOCK_EX);
        }
        if (file || errno != EEXIST) {
            return file;
        }
    }
}

/// A file that its owner has made private stays so.
bool copyPermissions(const fs::path& from, const FileDescriptor& to) {
    struct stat status{};
    return ::stat(from.c_str(), &status) != 0 || ::fchmod(to.Number(), status.st_mode & 0777) == 0 || errno == EPERM;
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

/// The first of "<name>.damaged", "<name>.damaged-2" and so on that is free in `folder`.
fs::path nameAside(const fs::path& file, const fs::path& folder) {
    const fs::path stem = folder / file.filename();
    fs::path target = stem.native() + ".damaged";
    for (int number = 2; ::access(target.c_str(), F_OK) == 0; ++number) {
        target = Format("{0}.damaged-{1}", stem, number);
    }
    // Only ENOENT shows that the name is free.
    if (errno != ENOENT) {
        fail("move aside", file);
    }
    return target;
}

} // namespace

Bytes ReadAllBytes(const fs::path& file) {
    return readAll<Bytes>(file);
}

std::string ReadAllText(const fs::path& file) {
    return readAll<std::string>(file);
}

std::optional<std::string> ReadTextIfAny(const fs::path& file) {
    const auto read = [&]() -> std::optional<std::string> {
        // Only a file known to be missing is missing.
        std::error_code failure;
        if (!fs::exists(file, failure)) {
            if (failure) {
                errno = failure.value();
                fail("read", file);
            }
            return std::nullopt;
        }
        return readAll<std::string>(file);
    };
    try {
        return read();
    } catch (const IOError&) {
        return read();
    }
}

void ReplaceFile(const fs::path& file, ByteSpan content) {
    bool isGiven = false;
    ReplaceFile(file, [&] { return std::exchange(isGiven, true) ? ByteSpan() : content; });
}

void ReplaceFile(const fs::path& file, const std::function<ByteSpan()>& nextPiece) {
    const fs::path folder = folderOf(file);
    clearLeftoversOnce(folder);

    fs::path temporaryPath;
    const FileDescriptor temporary = createTemporary(folder, temporaryPath);
    if (!temporary) {
        fail("write", file);
    }
    // Each step that fails returns at once, so that `errno` still tells why.
    const auto write = [&] {
        if (!copyPermissions(file, temporary)) {
            return false;
        }
        for (ByteSpan piece = nextPiece(); !piece.empty(); piece = nextPiece()) {
            if (!temporary.Write(piece)) {
                return false;
            }
        }
        return ::fsync(temporary.Number()) == 0 && std::rename(temporaryPath.c_str(), file.c_str()) == 0;
    };
    bool isWritten = false;
    try {
        isWritten = write();
    } catch (...) {
        ::unlink(temporaryPath.c_str());
        throw;
    }
    if (!isWritten) {
        const int cause = errno;
        ::unlink(temporaryPath.c_str());
        errno = cause;
        fail("write", file);
    }
    SyncFolder(folder);
}

bool IsTemporaryFile(std::string_view name) {
    return name.starts_with(TemporaryPrefix);
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && !IsTemporaryFile(name) &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

void SyncFolder(const fs::path& folder) {
    const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL: this file system has no way to sync a folder, and no need.
    if (!directory || (::fsync(directory.Number()) != 0 && errno != EINVAL)) {
        fail("sync", folder);
    }
}

fs::path MoveAside(const fs::path& file) {
    return MoveAside(file, file.parent_path());
}

fs::path MoveAside(const fs::path& file, const fs::path& folder) {
    const fs::path target = nameAside(file, folder);
    if (std::rename(file.c_str(), target.c_str()) != 0) {
        fail("move aside", file);
    }
    SyncFolder(folderOf(target));
    return target;
}

fs::path CopyAside(const fs::path& file) {
    return CopyAside(file, file.parent_path());
}

fs::path CopyAside(const fs::path& file, const fs::path& folder) {
    const fs::path target = nameAside(file, folder);
    ReplaceFile(target, ReadAllBytes(file));
    return target;
}

FileDescriptor OpenRegularFile(const fs::path& file) {
    struct stat status{};
    return openRegular(file, status);
}

FileDescriptor::~FileDescriptor() {
    if (number_ >= 0) {
        ::close(number_);
    }
}

bool FileDescriptor::Write(ByteSpan content) const {
    while (!content.empty()) {
        const ssize_t count = ::write(number_, content.data(), content.size());
        if (count < 0 && errno != EINTR) {
            return false;
        }
        content = content.subspan(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return true;
}

} // namespace Base
