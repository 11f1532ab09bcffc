#pragma once

#include "Base/Bytes.h"

#include <filesystem>
#include <string>
#include <vector>

// Makes zip archives that any zip tool reads. With a password the entries are encrypted in the format's standard
// AES-256 form, which `unzip` lists but cannot extract. Failures are thrown as `Base::Error`. Any thread.
namespace Host {

struct ZipEntry {
    std::string Name;
    Base::Bytes Content;
};

/// An archive in memory. The same entries and password always give the same bytes.
Base::Bytes ZipEntries(const std::vector<ZipEntry>& entries, const std::string& password = {});

enum class ZipLevel { Store, Best };

/// Writes the file `archive` with everything below `folder`, named relative to it.
void ZipFolder(const std::filesystem::path& folder, const std::filesystem::path& archive, ZipLevel level);

/// Writes the file `archive` with `file` as its one entry.
void ZipFile(const std::filesystem::path& file, const std::string& entry, const std::filesystem::path& archive,
             const std::string& password);

} // namespace Host
