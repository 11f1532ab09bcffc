#pragma once

#include "VelkLite/Utils/PersistUtils.h"

#include <array>

namespace Tech::Velk::Utils {

/// Archive folders: a tree of text files that belongs to one user identity (a GUID), and is either plain or keyed.
/// While "check_code" exists, every file but the three `UnencryptedFiles` at the top is a keyed data file under the
/// identity's key.
///
/// A conversion checks the identity and reads every file before it changes any. If it then fails or the process dies,
/// no text is lost, but the folder holds files of both forms until either conversion is called again. Nothing else
/// may write to the folder meanwhile: wait for `DataPersistManager::IsCompleted` first.
///
/// A failure is logged and answered with nothing or false.
class ArchiveUtils {
public:
    ArchiveUtils() = delete;

    static constexpr std::string_view VER_FILE = "archive_ver";
    static constexpr std::string_view UCID_FILE = "ucid";
    static constexpr std::string_view CHECK_CODE_FILE = "check_code";
    static constexpr std::array UnencryptedFiles{CHECK_CODE_FILE, VER_FILE, UCID_FILE};

    /// The text that "check_code" holds scrambled: the setting `CheckCode`. Throws `Base::FormatError` unless that
    /// has 64 characters.
    static std::string CHECK_CODE_STR();

    /// Makes the folder and writes its version, its identity and, if `isEncrypted`, its check file. It converts no
    /// other file. Returns `path`.
    static std::string InitArchivePath(std::string_view path, int archiveVer, std::string_view ucid,
                                       bool isEncrypted = false);

    /// Keys the folder under `newUcid`, which becomes its identity, or else under the identity that it has.
    static bool EncodeArchivePath(std::string_view path, std::string_view newUcid = {});

    /// Turns a keyed folder back into plain files.
    static bool DecodeArchivePath(std::string_view path);

    /// The 16 bytes of a GUID: 32 hexadecimal digits, with or without hyphens, in braces, in parentheses or bare.
    static DataKey GuidToKey(std::string_view guid);

    /// The content of the check file for `key`.
    static std::optional<Base::Bytes> EncryptCheckCode(const DataKey& key);

    /// Whether `data`, which is unscrambled in place, is the check file for `key`.
    static bool TestCheckCode(std::span<std::uint8_t> data, const DataKey& key);

    static bool IsUnencryptedFile(std::string_view name);
};

} // namespace Tech::Velk::Utils
