#pragma once

#include "VelkLite/Utils/PersistUtils.h"

#include <filesystem>
#include <vector>

namespace Tech::Velk::Utils {

/// Rewrites the files of a folder tree, plain to keyed or back, in a way that can be interrupted anywhere.
/// `ArchiveUtils`' own.
///
/// Each file is replaced atomically, so it is always whole in one form or the other. From `Begin` to `End` a journal
/// in the folder says that both forms are to be expected; without it, a file in the wrong form counts as damaged.
/// Every operation throws when it fails.
class FolderConversion {
public:
    /// Reads every file, except those at the top that are named in `exempt`, and changes nothing. `keyInUse` is the
    /// key of the files that are keyed, and nothing if all are known to be plain.
    FolderConversion(std::filesystem::path folder, std::span<const std::string_view> exempt, const DataKey& keyInUse);

    static bool IsUnfinished(const std::filesystem::path& folder);

    void Begin() const;

    /// Writes the files that are not yet keyed or, without a key, not yet plain.
    void Rewrite(const DataKey& key) const;

    static void End(const std::filesystem::path& folder);

private:
    struct File {
        std::filesystem::path Path; ///< Relative to the folder.
        std::string Text;
        bool IsKeyed = false;
    };

    void readAll(const std::filesystem::path& subFolder, std::span<const std::string_view> exempt);
    void unscramble(const DataKey& key);

    const std::filesystem::path folder_;
    std::vector<File> files_;
};

} // namespace Tech::Velk::Utils
