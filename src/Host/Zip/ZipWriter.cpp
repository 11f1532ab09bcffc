#include "Host/Zip/ZipWriter.h"

#include "Base/Files.h"
#include "Host/Zip/SealedEntry.h"
#include "Host/Zip/ZipLibrary.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <list>

namespace Host {
namespace {

namespace fs = std::filesystem;

/// The end record alone. The library writes nothing at all for an archive without entries.
constexpr std::array<std::uint8_t, 22> EmptyArchive{'P', 'K', 5, 6};

/// 2000-01-01 12:00 as zip archives write it: a time that exists in every time zone.
constexpr zip_uint16_t FixedDate = (20 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t FixedTime = 12 << 11;

void check(zip_t* archive, zip_int64_t result) {
    if (result < 0) {
        throw Base::IOError(Base::Format("Cannot write the zip archive: {0}", zip_strerror(archive)));
    }
}

/// Takes `source` over, and returns the entry's index.
zip_int64_t add(zip_t* archive, const std::string& name, zip_source_t* source, ZipLevel level) {
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
    if (index < 0) {
        zip_source_free(source);
    }
    check(archive, index);
    const bool isStored = level == ZipLevel::Store;
    check(archive, zip_set_file_compression(archive, index, isStored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9));
    check(archive, zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFREG | 0644U) << 16));
    return index;
}

void close(ZipHandle archive) {
    check(archive.get(), zip_close(archive.get()));
    std::ignore = archive.release();
}

ZipHandle create(const fs::path& file) {
    fs::create_directories(fs::absolute(file).parent_path());
    return OpenZip(zip_source_file_create(file.c_str(), 0, -1, nullptr), ZIP_CREATE | ZIP_TRUNCATE);
}

Base::Bytes contentOf(zip_source_t* buffer) {
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        Base::Bytes content(stat.size);
        const zip_int64_t count = zip_source_read(buffer, content.data(), content.size());
        zip_source_close(buffer);
        if (std::cmp_equal(count, content.size())) {
            return content;
        }
    }
    throw Base::IOError("Cannot read the zip archive back");
}

} // namespace

Base::Bytes ZipEntries(const std::vector<ZipEntry>& entries, const std::string& password) {
    if (entries.empty()) {
        return {EmptyArchive.begin(), EmptyArchive.end()};
    }
    std::list<SealedEntry> sealed; // Outlives the archive, which reads it when it is closed.
    zip_source_t* const buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    ZipHandle handle = OpenZip(buffer, ZIP_TRUNCATE);
    zip_source_keep(buffer);
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(buffer, zip_source_free);

    zip_t* const archive = handle.get();
    for (const auto& [name, content] : entries) {
        zip_source_t* const source = password.empty() ? zip_source_buffer(archive, content.data(), content.size(), 0)
                                                      : sealed.emplace_back(content, password).NewSource(archive);
        const zip_int64_t index = add(archive, name, source, ZipLevel::Best);
        check(archive, zip_file_set_dostime(archive, index, FixedTime, FixedDate, 0));
        if (!password.empty()) {
            // Without a password of its own, the library copies the sealed bytes as they are.
            check(archive, zip_file_set_encryption(archive, index, ZIP_EM_AES_256, nullptr));
        }
    }
    close(std::move(handle));
    return contentOf(buffer);
}

void ZipFolder(const fs::path& folder, const fs::path& archive, ZipLevel level) {
    std::vector<fs::path> paths(fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator{});
    std::ranges::sort(paths);

    ZipHandle handle = create(archive);
    for (const fs::path& path : paths) {
        const std::string name = path.lexically_relative(folder);
        if (fs::is_regular_file(path) && !Base::IsTemporaryFile(path.filename().native())) {
            add(handle.get(), name, zip_source_file(handle.get(), path.c_str(), 0, -1), level);
        } else if (fs::is_directory(path) && fs::is_empty(path)) {
            check(handle.get(), zip_dir_add(handle.get(), name.c_str(), ZIP_FL_ENC_GUESS));
        }
    }
    if (zip_get_num_entries(handle.get(), 0) == 0) {
        Base::ReplaceFile(archive, EmptyArchive);
    } else {
        close(std::move(handle));
    }
}

void ZipFile(const fs::path& file, const std::string& entry, const fs::path& archive, const std::string& password) {
    ZipHandle handle = create(archive);
    const zip_int64_t index =
        add(handle.get(), entry, zip_source_file(handle.get(), file.c_str(), 0, -1), ZipLevel::Best);
    if (!password.empty()) {
        check(handle.get(), zip_file_set_encryption(handle.get(), index, ZIP_EM_AES_256, password.c_str()));
    }
    close(std::move(handle));
}

} // namespace Host
