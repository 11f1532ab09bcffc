#pragma once

#include "Base/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tech::Velk::Utils {

/// The key of keyed data files, or nothing for plain text files. An empty key is an error, not "no key".
using DataKey = std::optional<Base::Bytes>;

/// Keyed data files: the text's `IntHash` in four bytes, least significant first, then the text scrambled with the
/// key. The file's name takes part in the scrambling, so a renamed file no longer reads. Without a key the file is
/// just the text.
///
/// A failure is logged, without the key or the text, and answered with nothing or false. Any thread.
class PersistUtils {
public:
    PersistUtils() = delete;

    /// Begins the names of what the framework keeps for itself in a folder of records.
    static constexpr std::string_view ReservedPrefix = ".~";

    /// Whether a record may be called `name`: a file name that cannot lead out of its folder and is not reserved.
    static bool IsRecordName(std::string_view name);

    /// The content of the file called `name` that holds `text`.
    static std::optional<Base::Bytes> WriteData(std::string_view name, std::string_view text, const DataKey& key = {});

    /// The text in the content of the file called `name`. With a key, `bytes` are unscrambled in place.
    static std::optional<std::string> ReadData(std::span<std::uint8_t> bytes, std::string_view name,
                                               const DataKey& key = {});

    /// The same record under another key. `bytes` are unscrambled in place.
    static std::optional<Base::Bytes> ChangeDataKey(std::span<std::uint8_t> bytes, std::string_view name,
                                                    const DataKey& oldKey, const DataKey& newKey);

    /// Replaces the file `name` in the existing folder `path`. True once the text is on the disk; whatever happens,
    /// the file holds either its old text or the new one.
    static bool WriteDataFile(std::string_view path, std::string_view name, std::string_view text,
                              const DataKey& key = {});

    /// The same, for a caller that logs the failure itself: throws it, with the line that `WriteDataFile` would log.
    static void WriteDataFileOrThrow(std::string_view path, std::string_view name, std::string_view text,
                                     const DataKey& key = {});

    /// The text of the file `name` in `path`, or null if it is missing, damaged or cannot be read. Logged.
    static std::optional<std::string> ReadDataFile(std::string_view path, std::string_view name,
                                                   const DataKey& key = {});

    /// The same, for a caller that must not take a fault of the disk for damage: a file that the disk fails to give,
    /// asked twice, is logged as `ReadDataFile` logs it and throws that failure. While such a fault lasts, it is logged
    /// at error level once and then at debug level; a later read that succeeds says at info level that it has ended.
    static std::optional<std::string> ReadDataFileOrThrow(std::string_view path, std::string_view name,
                                                          const DataKey& key = {});
};

} // namespace Tech::Velk::Utils
