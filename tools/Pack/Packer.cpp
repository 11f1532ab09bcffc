#include "Pack/Packer.h"

#include "Base/Clock.h"
#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/Json.h"
#include "Base/Settings.h"
#include "Base/Strings.h"
#include "Host/Zip/ZipWriter.h"
#include "Pack/AssetFolder.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/KeySettings.h"

namespace Pack {
namespace {

using Tech::Velk::Data::BundleExtension;
using Tech::Velk::Data::ResInfo;
using Tech::Velk::Data::ResInfoSet;

Base::Bytes textPackage(std::string_view text) {
    return MakePackage({Base::ToBytes(text)});
}

Base::Bytes scriptPackage(const std::vector<std::filesystem::path>& scripts) {
    std::vector<Base::Bytes> entries;
    for (const auto& script : scripts) {
        entries.push_back(Base::ReadAllBytes(script));
        entries.push_back(Base::ReadAllBytes(script.native() + ".debug"));
    }
    return MakePackage(entries);
}

std::string listPrefix(std::string_view name) {
    return Base::Format("list.{0}.", name);
}

std::string listName(std::string_view name, int version) {
    return listPrefix(name) + Base::ToText(version);
}

/// The newest version unless `list` differs from its list. Then a higher one, which is also the count of seconds
/// since 2024 where that is higher still: a client that cached a list of a folder emptied since must not take a new
/// list for it. Nine digits last until 2055.
int nextVersion(const std::filesystem::path& site, std::string_view name, const Base::Bytes& list) {
    const int latest = LatestVersion(site, name);
    const auto latestFile = site / listName(name, latest);
    if (latest > 0 && std::filesystem::is_regular_file(latestFile) && Base::ReadAllBytes(latestFile) == list) {
        return latest;
    }
    using namespace std::chrono;
    const auto sinceEpoch = floor<seconds>(Base::Clock::UtcNow()) - sys_days(year(2024) / January / 1);
    return std::max(latest + 1, static_cast<int>(std::clamp<std::int64_t>(sinceEpoch.count(), 1, 999'999'999)));
}

/// Refuses to give `version` to `list` when the folder holds that version with other content: clients keep a list by
/// its address for good, so those that have it would never see the new one.
void checkUnused(const std::filesystem::path& site, std::string_view name, int version, const Base::Bytes& list) {
    const auto file = site / listName(name, version);
    if (std::filesystem::exists(file) && Base::ReadAllBytes(file) != list) {
        throw Base::ArgumentError(
            Base::Format("{0} in {1} holds other content, and clients keep a list for good. The newest version "
                         "there is {2}: give a higher one, or none to take the next",
                         file.filename().native(), site.native(), LatestVersion(site, name)));
    }
}

} // namespace

Base::Bytes MakePackage(const std::vector<Base::Bytes>& entries) {
    namespace Utils = Tech::Velk::Utils;
    std::vector<Host::ZipEntry> numbered;
    for (const Base::Bytes& content : entries) {
        numbered.push_back({Base::ToText(numbered.size() + 1), content});
    }
    Base::Bytes package = Host::ZipEntries(numbered);
    Utils::DataUtils::XorEncode(package, Utils::KeySettings::HexKey("SysDataKey"));
    return package;
}

ResInfoSet Build(const Options& options) {
    const auto bundleKey = Base::Settings::Get<std::string>("AssetBundleKey");
    if (bundleKey.empty()) {
        Base::Settings::Fail("AssetBundleKey", "empty");
    }
    if (!Base::IsPlainFileName(listPrefix(options.Name))) {
        throw Base::ArgumentError(Base::Format("{0} cannot be part of a file's name", options.Name));
    }
    std::filesystem::create_directories(options.Output);

    ResInfoSet list;
    const auto publish = [&](const std::string& name, const Base::Bytes& content, std::vector<std::string> tags = {}) {
        if (list.Get(name)) {
            throw Base::ArgumentError(Base::Format("Two resources are named {0}", name));
        }
        auto record = ResInfo::FromData(name, content);
        record->Time = 0; // The time of the run would make a new list, and so a new version, of the same content.
        record->AddTag(std::move(tags));
        Base::ReplaceFile(options.Output / record->Id, content);
        list.Add(std::move(record));
    };

    Base::Json index = Base::Json::array();
    for (const BundleSource& bundle : ReadAssetFolder(options.Assets)) {
        Host::BundleFiles files;
        for (const auto& file : bundle.Files) {
            files[file.filename()] = Base::ReadAllBytes(file);
        }
        publish(bundle.Name + std::string(BundleExtension), Host::BundleArchive::Pack(files, bundleKey), bundle.Tags);
        index.push_back({{"name", bundle.Name}, {"deps", bundle.Deps}, {"assets", bundle.Assets}});
    }
    publish("assets.json", textPackage(Base::JsonText(index)));
    publish("Game", scriptPackage(options.Scripts));
    for (const auto& image : options.AotImages) {
        publish(image.filename(), MakePackage({Base::ReadAllBytes(image)}), {"AOT"});
    }
    const Base::Bytes listPackage = textPackage(list.ToString());
    const int version = options.Version ? *options.Version : nextVersion(options.Output, options.Name, listPackage);
    checkUnused(options.Output, options.Name, version, listPackage);
    Base::ReplaceFile(options.Output / listName(options.Name, version), listPackage);
    return list;
}

int LatestVersion(const std::filesystem::path& site, std::string_view name) {
    const std::string prefix = listPrefix(name);
    int latest = 0;
    for (const auto& entry : std::filesystem::directory_iterator(site)) {
        if (const std::string file = entry.path().filename(); file.starts_with(prefix)) {
            latest = std::max(latest, Base::ParseNumber<int>(file.substr(prefix.size())).value_or(0));
        }
    }
    return latest;
}

} // namespace Pack
