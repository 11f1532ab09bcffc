#include "VelkLite/Utils/FolderListing.h"

#include "Base/Files.h"
#include "Base/Utf16.h"

#include <algorithm>

namespace Tech::Velk::Utils {
namespace {

namespace fs = std::filesystem;

bool leadsBack(const fs::path& link) {
    for (fs::path above = link; above.has_relative_path();) {
        above = above.parent_path();
        if (IsSameEntry(above, link)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    return fs::exists(status) && !fs::is_directory(status);
}

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool IsSameEntry(const fs::path& a, const fs::path& b) {
    std::error_code ignored;
    return fs::equivalent(a, b, ignored);
}

FolderListing ListFolder(const fs::path& folder) {
    FolderListing listing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (IsFolder(entry)) {
            if (!entry.is_symlink() || !leadsBack(entry)) {
                listing.Folders.push_back(entry);
            }
        } else if (IsFile(entry) && !Base::IsTemporaryFile(entry.path().filename().native())) {
            listing.Files.push_back(entry);
        }
    }
    std::ranges::sort(listing.Files);
    std::ranges::sort(listing.Folders);
    return listing;
}

bool MatchesWildcards(std::string_view name, std::string_view pattern) {
    const std::u32string text = Base::ToUtf32(name);
    const std::u32string wanted = Base::ToUtf32(pattern.empty() ? "*" : pattern);

    // After a mismatch, the latest star takes one more character and matching goes on behind it.
    std::size_t behindStar = 0;
    std::size_t starEnd = 0;
    std::size_t w = 0;
    for (std::size_t t = 0; t < text.size();) {
        if (w < wanted.size() && wanted[w] == '*') {
            behindStar = ++w;
            starEnd = t;
        } else if (w < wanted.size() && (wanted[w] == '?' || wanted[w] == text[t])) {
            ++w;
            ++t;
        } else if (behindStar > 0) {
            w = behindStar;
            t = ++starEnd;
        } else {
            return false;
        }
    }
    return wanted.find_first_not_of('*', w) == std::u32string::npos;
}

} // namespace Tech::Velk::Utils
