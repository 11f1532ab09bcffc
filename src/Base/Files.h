#pragma once

#include "Base/Bytes.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Whole files, read and written safely. Every operation throws an `IOError` that names the file. Any thread.
//
// What the client reads of its own is a regular file, or it is not read: the reads below take a pipe, a device or a
// folder in a file's place for a file that cannot be read, at once, without waiting on it.
namespace Base {

Bytes ReadAllBytes(const std::filesystem::path& file);

/// The file's bytes as they are, without decoding.
std::string ReadAllText(const std::filesystem::path& file);

/// The same, or nothing if there is no such file: for a file whose loss would cost what it holds. A failure to tell
/// whether it exists, or to read it, is tried once more, so that a passing fault of the disk is taken neither for a
/// missing file, which would be written over, nor for a damaged one.
std::optional<std::string> ReadTextIfAny(const std::filesystem::path& file);

/// The one way to write a file. Whenever the process or the power fails, `file` is left with either its old content
/// or all of the new, and once this returns the new content is on the disk. The folder must exist.
///
/// The first write into a folder clears away the temporary files that a crash left there.
void ReplaceFile(const std::filesystem::path& file, ByteSpan content);

/// The same, for content that is made piece by piece, so that it need never be whole in memory: `nextPiece` is
/// called until it gives an empty span. If it throws, `file` keeps its old content and the error goes on.
void ReplaceFile(const std::filesystem::path& file, const std::function<ByteSpan()>& nextPiece);

/// Whether `name` is that of one of `ReplaceFile`'s temporary files. Whoever lists a folder skips these.
bool IsTemporaryFile(std::string_view name);

/// Whether `name`, which may have come from outside, can only mean an entry of the folder it is joined to: it is
/// not empty, ".", ".." or the name of a temporary file, and holds no slash, backslash or NUL.
bool IsPlainFileName(std::string_view name);

/// Makes the latest renames and deletions in `folder` last.
void SyncFolder(const std::filesystem::path& folder);

/// Renames a file that cannot be read to "<name>.damaged", "<name>.damaged-2" and so on, so that it is never
/// overwritten and may still be rescued. Returns the new path.
std::filesystem::path MoveAside(const std::filesystem::path& file);

/// The same, but into the existing `folder`: for a file among others whose names all have a meaning.
std::filesystem::path MoveAside(const std::filesystem::path& file, const std::filesystem::path& folder);

/// Keeps a copy under the name that `MoveAside` would give, and leaves `file` in place until its replacement is
/// written: should that fail, nothing is missing. Returns the copy's path.
std::filesystem::path CopyAside(const std::filesystem::path& file);
std::filesystem::path CopyAside(const std::filesystem::path& file, const std::filesystem::path& folder);

/// Owns a file descriptor.
class FileDescriptor {
public:
    /// Takes what `open` and its like returned; a negative number is no descriptor.
    explicit FileDescriptor(int number = -1) : number_(number) {}
    ~FileDescriptor();

    FileDescriptor(FileDescriptor&& other) noexcept { std::swap(number_, other.number_); }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }

    explicit operator bool() const { return number_ >= 0; }
    int Number() const { return number_; }

    /// Hands the descriptor over to the caller, who then closes it.
    [[nodiscard]] int Release() { return std::exchange(number_, -1); }

    /// Writes all of `content`. False, with `errno` set, if that failed.
    [[nodiscard]] bool Write(ByteSpan content) const;

private:
    int number_ = -1;
};

/// Opens `file` for reading if it is a regular file, or a link to one, and throws otherwise. It never waits: neither
/// for the writer of a pipe nor for a device.
FileDescriptor OpenRegularFile(const std::filesystem::path& file);

} // namespace Base
