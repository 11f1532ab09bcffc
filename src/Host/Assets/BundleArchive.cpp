#include "Host/Assets/BundleArchive.h"

#include "Base/Describe.h"
#include "Base/Strings.h"
#include "Host/Zip/ZipWriter.h"

namespace Host {
namespace {

constexpr const char* IndexEntry = "index.json";
constexpr const char* FilePrefix = "Assets/";

struct IndexedFile {
    std::string Name;
    std::string Type;
    std::string File;
};

DESCRIBE_TYPE(IndexedFile) {
    type.Field(MEMBER(Name)).Field(MEMBER(Type)).Field(MEMBER(File));
}

std::string nameOf(std::string_view file) {
    return Base::ToLower(file.substr(0, file.rfind('.')));
}

} // namespace

Base::Bytes BundleArchive::Pack(const BundleFiles& files, const std::string& key) {
    std::vector<IndexedFile> index;
    std::vector<ZipEntry> entries;
    for (const auto& [file, content] : files) {
        const bool isAsset = !AssetNameOf(file).empty();
        index.push_back({nameOf(file), isAsset ? AssetLibrary::TypeOfFile(file).FullName() : "", file});
        entries.push_back({FilePrefix + file, content});
    }
    entries.push_back({IndexEntry, Base::ToBytes(Base::ToJsonText(index))});
    return ZipEntries(entries, key);
}

std::string BundleArchive::AssetNameOf(std::string_view file) {
    return file.ends_with(".meta") ? std::string() : nameOf(file);
}

BundleArchive::BundleArchive(const std::filesystem::path& file, const std::string& key)
    : zip_(ZipReader::OfFile(file, key)) {
    for (IndexedFile& indexed : Base::FromJsonText<std::vector<IndexedFile>>(Base::AsText(readEntry(IndexEntry)))) {
        filesByName_[indexed.Name].push_back(std::move(indexed.File));
    }
}

std::vector<std::string> BundleArchive::Find(std::string_view name) const {
    const auto found = filesByName_.find(Base::ToLower(name));
    return found != filesByName_.end() ? found->second : std::vector<std::string>();
}

Base::Bytes BundleArchive::Read(const std::string& file) const {
    return readEntry(FilePrefix + file);
}

Base::Bytes BundleArchive::readEntry(const std::string& entry) const {
    auto content = zip_.Read(entry);
    if (!content) {
        throw Base::FormatError(Base::Format("The bundle has no entry {0}", entry));
    }
    return *std::move(content);
}

} // namespace Host
