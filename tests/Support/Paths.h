#pragma once

#include <filesystem>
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

} // namespace Support
