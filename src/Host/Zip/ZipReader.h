#pragma once

#include "Base/Bytes.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct zip;

namespace Host {

/// Reads a zip archive, which may have come from anyone. Failures are thrown: `Base::FormatError` for a damaged
/// archive or a wrong password, `Base::IOError` for the file system. Any thread, one at a time.
class ZipReader {
public:
    /// Borrows `archive`.
    static ZipReader OfBytes(Base::ByteSpan archive, const std::string& password = {});

    /// Reads only the directory, and keeps the file open for the entries.
    static ZipReader OfFile(const std::filesystem::path& archive, const std::string& password = {});

    /// The size that the entry claims to have; 0 if there is no such entry.
    std::uint64_t DeclaredSize(const std::string& entry) const;

    /// Nothing if there is no such entry. An entry that unpacks to more than `limit` is refused: at once if its
    /// header says so, else as it passes its declared size. It costs at most its size and a piece of a bounded size.
    std::optional<Base::Bytes> Read(const std::string& entry, std::uint64_t limit = MaxEntryBytes()) const;

    /// The same, read straight into a text, for a caller that wants one: its bytes as they are, not checked as UTF-8.
    std::optional<std::string> ReadText(const std::string& entry, std::uint64_t limit = MaxEntryBytes()) const;

    /// The setting "MaxZipEntryBytes" (256 MiB unless set): the most that an entry may unpack to in memory. A few
    /// hundred kilobytes of archive can unpack to gigabytes.
    static std::uint64_t MaxEntryBytes();

    /// Writes every entry below `folder`, each in pieces of a bounded size, so that the size of an entry costs no
    /// memory. If one is a link, or would land outside `folder` by its name or through a
    /// link that is there already, or is encrypted and not authentic, nothing is written.
    void ExtractTo(const std::filesystem::path& folder) const;

private:
    ZipReader(std::shared_ptr<zip> archive, const std::string& password);

    template <class Content>
    Content read(std::uint64_t index, std::uint64_t limit) const;
    void copy(std::uint64_t index, const std::filesystem::path& target) const;
    std::filesystem::path safeTarget(std::uint64_t index, const std::filesystem::path& folder) const;

    std::shared_ptr<zip> archive_;
};

} // namespace Host
