#include "Host/Zip/ZipReader.h"

#include "Base/Files.h"
#include "Base/Settings.h"
#include "Base/Strings.h"
#include "Host/Zip/ZipLibrary.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>

namespace Host {
namespace {

namespace fs = std::filesystem;

/// What is read from an entry at a time.
constexpr std::size_t Piece = 256 * 1024;

zip_stat_t statOf(zip_t* archive, std::uint64_t index) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0) {
        throw Base::FormatError(Base::Format("Cannot read a zip entry: {0}", zip_strerror(archive)));
    }
    return stat;
}

/// An entry that is being read. Failures are thrown.
class OpenEntry {
public:
    OpenEntry(zip_t* archive, const zip_stat_t& stat, zip_flags_t flags = 0) : name_(stat.name) {
        // The library would refuse this too, but then never closes the archive's file.
        if (!zip_encryption_method_supported(stat.encryption_method, /*encode=*/0)) {
            Fail("it has an unknown kind of encryption");
        }
        file_.reset(zip_fopen_index(archive, stat.index, flags));
        if (!file_) {
            Fail(zip_strerror(archive));
        }
    }

    /// The number of bytes that were read; 0 at the end.
    std::size_t Read(std::span<std::uint8_t> buffer) const {
        const zip_int64_t count = zip_fread(file_.get(), buffer.data(), buffer.size());
        if (count < 0) {
            Fail(zip_file_strerror(file_.get()));
        }
        return static_cast<std::size_t>(count);
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw Base::FormatError(Base::Format("Cannot read the zip entry {0}: {1}", name_, problem));
    }

private:
    std::string name_;
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file_{nullptr, zip_fclose};
};

/// The library tests an encrypted entry's authentication code at the end of the cipher text, which it does not reach
/// while it inflates. So the entry is read once without inflating.
void authenticate(zip_t* archive, const zip_stat_t& stat) {
    if (stat.encryption_method == ZIP_EM_NONE) {
        return;
    }
    const OpenEntry entry(archive, stat, ZIP_FL_COMPRESSED);
    std::array<std::uint8_t, 16 * 1024> ignored;
    while (entry.Read(ignored) > 0) {
    }
}

/// Opens the entry to be read to its end, at which its checksum or authentication code is tested.
OpenEntry openWhole(zip_t* archive, const zip_stat_t& stat) {
    // Decrypting twice is too slow for every asset, so where there is a checksum, that finds the damage.
    if (stat.crc == 0) {
        authenticate(archive, stat);
    }
    return {archive, stat};
}

bool isLink(zip_t* archive, std::uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return S_ISLNK(attributes >> 16);
}

void createFolder(const fs::path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) {
        throw Base::IOError(Base::Format("Cannot create {0}: {1}", folder, failure.message()));
    }
}

} // namespace

ZipReader::ZipReader(std::shared_ptr<zip> archive, const std::string& password) : archive_(std::move(archive)) {
    if (!password.empty()) {
        zip_set_default_password(archive_.get(), password.c_str());
    }
}

ZipReader ZipReader::OfBytes(Base::ByteSpan archive, const std::string& password) {
    if (archive.empty()) {
        // The library would take this for a new archive.
        throw Base::FormatError("Cannot open the zip archive: it is empty");
    }
    return {OpenZip(zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr), ZIP_RDONLY), password};
}

ZipReader ZipReader::OfFile(const fs::path& archive, const std::string& password) {
    Base::FileDescriptor opened = Base::OpenRegularFile(archive);
    std::FILE* const file = ::fdopen(opened.Number(), "rb");
    if (file) {
        static_cast<void>(opened.Release());
    }
    zip_source_t* const source = file ? zip_source_filep_create(file, 0, -1, nullptr) : nullptr;
    if (!source) {
        const auto error = Base::IOError::FromErrno(Base::Format("Cannot read {0}", archive));
        if (file) {
            std::fclose(file);
        }
        throw error;
    }
    return {OpenZip(source, ZIP_RDONLY), password};
}

std::uint64_t ZipReader::DeclaredSize(const std::string& entry) const {
    const zip_int64_t index = zip_name_locate(archive_.get(), entry.c_str(), 0);
    return index < 0 ? 0 : statOf(archive_.get(), index).size;
}

std::optional<Base::Bytes> ZipReader::Read(const std::string& entry, std::uint64_t limit) const {
    const zip_int64_t index = zip_name_locate(archive_.get(), entry.c_str(), 0);
    return index < 0 ? std::nullopt : std::optional(read<Base::Bytes>(index, limit));
}

std::optional<std::string> ZipReader::ReadText(const std::string& entry, std::uint64_t limit) const {
    const zip_int64_t index = zip_name_locate(archive_.get(), entry.c_str(), 0);
    return index < 0 ? std::nullopt : std::optional(read<std::string>(index, limit));
}

std::uint64_t ZipReader::MaxEntryBytes() {
    return Base::Settings::MaxZipEntryBytes();
}

template <class Content>
Content ZipReader::read(std::uint64_t index, std::uint64_t limit) const {
    const zip_stat_t stat = statOf(archive_.get(), index);
    if (stat.size > limit) {
        // It would fail as too large, or else as smaller than it says.
        throw Base::FormatError(Base::Format(
            "Cannot read the zip entry {0}: it unpacks to more than {1} bytes, the most that is held in memory",
            stat.name, limit));
    }
    const OpenEntry entry = openWhole(archive_.get(), stat);

    // The room is only set aside: memory is touched a piece at a time as the content really arrives, and the buffer
    // never moves. A header that overstates the size costs nothing; one that understates it is caught by the byte
    // read past the end, which lands outside the buffer.
    Content content;
    content.reserve(stat.size);
    for (std::size_t count = 1; count > 0 && content.size() < stat.size;) {
        const std::size_t size = content.size();
        content.resize(size + std::min<std::uint64_t>(stat.size - size, Piece));
        count = entry.Read({reinterpret_cast<std::uint8_t*>(content.data()) + size, content.size() - size});
        content.resize(size + count);
    }
    std::array<std::uint8_t, 1> pastTheEnd;
    if (content.size() != stat.size || entry.Read(pastTheEnd) > 0) {
        entry.Fail("it does not have its declared size");
    }
    return content;
}

void ZipReader::copy(std::uint64_t index, const fs::path& target) const {
    const zip_stat_t stat = statOf(archive_.get(), index);
    const OpenEntry entry = openWhole(archive_.get(), stat);

    Base::Bytes piece(Piece);
    std::uint64_t size = 0;
    Base::ReplaceFile(target, [&] {
        const std::size_t count = entry.Read(piece);
        size += count;
        if (size > stat.size || (count == 0 && size != stat.size)) {
            entry.Fail("it does not have its declared size");
        }
        return Base::ByteSpan(piece).first(count);
    });
}

/// The path for an entry, ending in a slash for a folder.
fs::path ZipReader::safeTarget(std::uint64_t index, const fs::path& folder) const {
    // Archives from Windows may have backslashes for slashes.
    const std::string name = Base::ReplaceAll(statOf(archive_.get(), index).name, "\\", "/");
    bool isSafe = !name.starts_with('/') && !isLink(archive_.get(), index);

    fs::path target = folder;
    for (const std::string& step : Base::Split(name, '/')) {
        target /= step;
        std::error_code ignored;
        const bool staysInPlace = step.empty() || step == ".";
        isSafe = isSafe && (staysInPlace || (Base::IsPlainFileName(step) && !fs::is_symlink(target, ignored)));
    }
    if (!isSafe) {
        throw Base::FormatError(Base::Format("The zip entry {0} is a link or leads out of the folder", name));
    }
    return target;
}

void ZipReader::ExtractTo(const fs::path& folder) const {
    if (folder.empty()) {
        throw Base::ArgumentError("No folder was given to extract into");
    }
    std::vector<fs::path> targets;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive_.get(), 0); ++index) {
        targets.push_back(safeTarget(index, folder));
        authenticate(archive_.get(), statOf(archive_.get(), index));
    }

    createFolder(folder);
    for (std::size_t index = 0; index < targets.size(); ++index) {
        createFolder(targets[index].parent_path());
        if (targets[index].has_filename()) {
            copy(index, targets[index]);
        }
    }
}

} // namespace Host
