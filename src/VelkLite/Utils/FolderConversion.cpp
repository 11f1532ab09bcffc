#include "VelkLite/Utils/FolderConversion.h"

#include "Base/Files.h"
#include "Base/Strings.h"
#include "Base/Utf16.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/IOUtils.h"
#include "VelkLite/Utils/StringUtils.h"

#include <algorithm>
#include <set>

namespace Tech::Velk::Utils {
namespace {

namespace fs = std::filesystem;

// The journal holds the fingerprint of every file's plain form, each ended by a NUL. The check value alone could not
// tell the forms apart: four zero bytes are a plain file, and also the empty text keyed.
fs::path journalOf(const fs::path& folder) {
    return folder / Base::Format("{0}converting", PersistUtils::ReservedPrefix);
}

std::string fingerprint(const fs::path& file, std::string_view content) {
    return Base::Format("{0} {1} {2}", content.size(), StringUtils::IntHash(content), file);
}

std::string_view withoutBom(std::string_view text) {
    return text.substr(text.starts_with(Base::AsText(IOUtils::BOM)) ? IOUtils::BOM.size() : 0);
}

} // namespace

FolderConversion::FolderConversion(fs::path folder, std::span<const std::string_view> exempt, const DataKey& keyInUse)
    : folder_(std::move(folder)) {
    readAll({}, exempt);
    if (keyInUse) {
        unscramble(keyInUse);
    }
}

// Not IOUtils::FindFiles: a listing that failed must not pass for an empty folder.
void FolderConversion::readAll(const fs::path& subFolder, std::span<const std::string_view> exempt) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / subFolder)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(PersistUtils::ReservedPrefix) || std::ranges::count(exempt, name) > 0) {
            continue;
        }
        if (entry.is_regular_file()) {
            files_.push_back({subFolder / name, Base::ReadAllText(entry.path())});
        } else if (entry.is_directory() && !entry.is_symlink()) {
            readAll(subFolder / name, {});
        }
    }
}

void FolderConversion::unscramble(const DataKey& key) {
    const bool isMixed = IsUnfinished(folder_);
    const auto lines = Base::Split(isMixed ? Base::ReadAllText(journalOf(folder_)) : "", '\0');
    const std::set<std::string> plain(lines.begin(), lines.end());

    for (File& file : files_) {
        if (isMixed && plain.contains(fingerprint(file.Path, file.Text))) {
            continue;
        }
        Base::Bytes bytes = Base::ToBytes(file.Text);
        if (auto text = PersistUtils::ReadData(bytes, file.Path.filename().native(), key)) {
            file.Text = *std::move(text);
            file.IsKeyed = true;
        } else if (!isMixed || Base::ValidUtf8(file.Text) != file.Text) {
            // Sound text is let through: the game wrote it since the interruption, taking the folder for plain.
            throw Base::FormatError(Base::Format("{0} fails its check", file.Path));
        }
    }
}

bool FolderConversion::IsUnfinished(const fs::path& folder) {
    return fs::exists(journalOf(folder));
}

void FolderConversion::Begin() const {
    std::string journal;
    for (const File& file : files_) {
        journal += fingerprint(file.Path, file.Text) + '\0';
    }
    Base::ReplaceFile(journalOf(folder_), Base::AsBytes(journal));
}

void FolderConversion::Rewrite(const DataKey& key) const {
    for (const File& file : files_) {
        if (file.IsKeyed != key.has_value()) {
            const fs::path path = folder_ / file.Path;
            const std::string_view text = key ? withoutBom(file.Text) : file.Text;
            const Base::Bytes data = PersistUtils::WriteData(path.filename().native(), text, key).value();
            Log::Debug("({0} bytes) -> {1}", data.size(), path);
            Base::ReplaceFile(path, data);
        }
    }
}

void FolderConversion::End(const fs::path& folder) {
    if (IsUnfinished(folder)) {
        fs::remove(journalOf(folder));
        Base::SyncFolder(folder);
    }
}

} // namespace Tech::Velk::Utils
