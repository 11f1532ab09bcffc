#pragma once

#include "Base/Bytes.h"
#include "Base/Value.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tech::Velk::Utils {

/// The file system. A failure is logged and answered with false, nothing or -1, unless an operation says that it
/// throws. What does not exist can always be deleted, and the empty name does not exist.
///
/// A change to one file or folder is tried three times, which may block the caller for 1.1 s. Files are replaced
/// whole: a write that fails, or a crash, leaves the old content. Any thread.
class IOUtils {
public:
    IOUtils() = delete;

    /// Decides by its full path whether a file or folder is copied.
    using Rule = std::function<bool(const std::string&)>;

    static constexpr std::array<std::uint8_t, 3> BOM{0xEF, 0xBB, 0xBF};

    /// Joins the parts and turns backslashes into slashes. A part that begins with a slash discards those before
    /// it, so check a name from outside with `Base::IsPlainFileName` first.
    static std::string Paths(std::span<const std::string> paths);

    template <class... Parts>
        requires(std::constructible_from<std::string, const Parts&> && ...)
    static std::string Paths(const Parts&... paths) {
        return Paths(std::array<std::string, sizeof...(Parts)>{std::string(paths)...});
    }

    static std::string FullPath(const std::string& path);

    static bool ExistDir(const std::string& path);
    static bool ExistFile(const std::string& filename);
    static std::int64_t FileSize(const std::string& filename);

    // Unix seconds, with the correction of `TimeUtils`.
    static int FileCreateTime(const std::string& filename);
    static int FileModifyTime(const std::string& filename);
    static int DirCreateTime(const std::string& dir);
    static int DirModifyTime(const std::string& dir);

    static bool CreateDir(const std::string& path);
    static bool DeleteFile(const std::string& filename);
    static bool DeleteDir(const std::string& path);

    // These three make the file's folder, and refuse a name that has none: write "./name" for the current one.
    static bool WriteTextFile(const std::string& filename, std::string_view text, bool bom = false);
    static bool WriteFile(const std::string& filename, Base::ByteSpan data);
    static bool CopyFile(const std::string& srcFile, const std::string& dstFile, bool overwrite = true);

    // A move that fails, and one onto the source itself, leave both sides as they were.
    static bool MoveFile(const std::string& srcFile, const std::string& dstFile, bool overwrite = true);
    static bool MoveDir(const std::string& srcPath, const std::string& dstPath, bool overwrite = true);

    /// The file as UTF-8, without a byte-order mark. With `bom`, a mark may also select UTF-16 or UTF-32.
    static std::optional<std::string> ReadTextFile(const std::string& filename, bool bom = false);

    /// Nothing, and no error, for a missing file. Throws `Base::IOError` if the file cannot be read.
    static std::optional<Base::Bytes> ReadFile(const std::string& filename);

    /// Copies the files that match `pattern` (the empty one matches all). False if `source` is missing; any other
    /// failure throws.
    static bool CopyDir(const std::string& source, const std::string& target, bool recursive = true,
                        std::string_view pattern = {}, const Rule& rule = nullptr);

    /// The same for two `std::filesystem::directory_entry`s. A template, to spare everyone else that header.
    template <class Folder>
        requires requires(const Folder& folder) { folder.is_directory(); }
    static void CopyDir(const Folder& source, const Folder& target, bool recursive = true,
                        std::string_view pattern = {}, const Rule& rule = nullptr) {
        CopyDir(source.path().string(), target.path().string(), recursive, pattern, rule);
    }

    /// Full paths, a folder's own files before those of its subfolders. In `pattern`, "*" is any run of characters
    /// and "?" one character.
    static std::vector<std::string> FindFiles(const std::string& path, bool recursive = false,
                                              std::string_view pattern = "*");
    static void FindFiles(std::vector<std::string>& list, const std::string& path, bool recursive = false,
                          std::string_view pattern = "*");

    /// Nothing if `path` is missing.
    static std::optional<std::vector<std::string>> FindDirs(const std::string& path, bool recursive = false,
                                                            std::string_view pattern = "*");

    /// Stores null, a bool, byte, int, int64, float, double or text, a vector of any of these but bool or of
    /// `Base::Value`s, or a described record. Throws for anything else, and if the file cannot be written.
    static void SerializeMethod(const std::string& filename, const Base::Value& list);

    /// What `SerializeMethod` stored; null for a missing file. Throws if the file is unreadable or malformed.
    static Base::Value ReserializeMethod(const std::string& filename);
};

} // namespace Tech::Velk::Utils
