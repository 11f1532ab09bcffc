#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// The unlogged looks at the disk that `IOUtils` is built on.
namespace Tech::Velk::Utils {

bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);

/// Whether both exist and are one and the same, however they are spelt.
bool IsSameEntry(const std::filesystem::path& a, const std::filesystem::path& b);

struct FolderListing {
    std::vector<std::filesystem::path> Files;
    std::vector<std::filesystem::path> Folders;
};

/// A folder's entries by name, less temporary files and links that would lead a walk in circles. Throws if the folder
/// cannot be read.
FolderListing ListFolder(const std::filesystem::path& folder);

/// "*" is any run of characters and "?" one character. The empty pattern matches every name.
bool MatchesWildcards(std::string_view name, std::string_view pattern);

} // namespace Tech::Velk::Utils
