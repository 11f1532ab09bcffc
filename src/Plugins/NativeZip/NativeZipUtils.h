#pragma once

#include "Base/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VelkSdk::Plugins::NativeZip {

/// Zip archives in memory, and whole folders to and from them. Failures are logged. An archive with an entry that
/// would land outside the target folder, or with a link, is refused before anything is written.
///
/// Every operation blocks until it is done. Any thread.
class NativeZipUtils {
public:
    NativeZipUtils() = delete;

    /// The one entry of the outer archive that `ZipDirPro` makes.
    static constexpr std::string_view ARCHIVE_DATA = "archive_data";

    /// The content of an entry of the archive `data`. Nothing if there is no such entry, and, with an error line,
    /// if the archive or the entry is damaged or unpacks to more than the setting "MaxZipEntryBytes" (256 MiB
    /// unless set). The directory operations write each entry in pieces, and have no such limit.
    static std::optional<Base::Bytes> ReadFile(Base::ByteSpan data, const std::string& entry);

    /// The same, with the most that the entry may unpack to in place of the setting, for content that deserves
    /// another limit: less for what nothing vouches for, more for what has been checked.
    static std::optional<Base::Bytes> ReadFile(Base::ByteSpan data, const std::string& entry, std::uint64_t maxBytes);

    /// The same, read straight into a text, so that a large one is never held twice: its bytes as they are, not
    /// checked as UTF-8.
    static std::optional<std::string> ReadText(Base::ByteSpan data, const std::string& entry, std::uint64_t maxBytes);

    /// An ordinary archive of what is below `dir`. `tempPath` is a folder for temporary files.
    static std::optional<Base::Bytes> ZipDir(const std::string& dir, const std::string& tempPath);
    static void UnzipDir(Base::ByteSpan data, const std::string& dir);

    /// An archive of what is below `dir`, inside a second one that compresses it as a whole. With a password that
    /// one is encrypted (AES-256), which hides the files' names too.
    static std::optional<Base::Bytes> ZipDirPro(const std::string& dir, const std::string& tempPath,
                                                const std::string& password = {});

    /// Extracts an archive of `ZipDirPro` or an ordinary one, and tells whether all of it was extracted.
    static bool UnzipDirPro(Base::ByteSpan data, const std::string& dir, const std::string& tempPath,
                            const std::string& password = {});
};

} // namespace VelkSdk::Plugins::NativeZip
