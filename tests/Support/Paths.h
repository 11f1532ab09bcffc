#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace Support {

/// The root of the repository.
std::filesystem::path SourceDir();

/// The root of the build that this program belongs to.
std::filesystem::path BuildDir();

/// A new, empty folder that is removed when the program ends, after background writers have finished.
std::filesystem::path NewTempDir();
void RemoveTempDirs();

/// Writes a fixture, making its folders as needed.
void PutFile(const std::filesystem::path& file, std::string_view content);

/// What may stand in a file's place and is none: a pipe that nobody writes, whose opening would wait for good; a link
/// to /dev/zero, which never ends; a folder.
enum class NonFile { Pipe, EndlessDevice, Folder };
inline constexpr std::array AllNonFiles = {NonFile::Pipe, NonFile::EndlessDevice, NonFile::Folder};
std::string NameOf(NonFile kind);

/// What `std::filesystem::symlink_status` tells of one.
std::filesystem::file_type FileTypeOf(NonFile kind);

/// Puts one at `file`, in place of what is there, making its folders as needed.
void PutNonFile(const std::filesystem::path& file, NonFile kind);

} // namespace Support
