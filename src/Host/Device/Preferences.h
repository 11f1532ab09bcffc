#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Host {

/// The stored preferences: texts by key, in the file "preferences.json" of the data folder. Main thread only.
///
/// The file is read at first use. One that reads but cannot be decoded is reported and moved aside, and the
/// preferences start empty. One that the disk fails to give, twice, is reported and kept as it is: the preferences
/// start empty, and nothing is saved over the file until a later run reads it.
class Preferences {
public:
    Preferences() = delete;

    static bool HasKey(std::string_view key);
    static std::optional<std::string> GetString(std::string_view key);

    // Changes last only once they are saved.
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    /// Stores all changes so far, or none: throws `Base::IOError` if that fails, and the next call tries again. Throws
    /// at every call of a run that could not read the file.
    static void Save();

    /// Whether this run could not read the file, so that `Save` refuses.
    static bool IsUnread();
};

} // namespace Host
