#include "Pack/Packer.h"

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

/// Positive, and at most nine digits long.
int versionOf(const Base::Bytes& list) {
    const std::string hash = Tech::Velk::Utils::DataUtils::Sha256(list);
    return static_cast<int>(1 + Base::ParseHex(std::string_view(hash).substr(0, 8)).value() % 999'999'999);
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
    const std::string listPrefix = Base::Format("list.{0}.", options.Name);
    if (!Base::IsPlainFileName(listPrefix)) {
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
    const int version = options.Version.value_or(versionOf(listPackage));
    Base::ReplaceFile(options.Output / (listPrefix + Base::ToText(version)), listPackage);
    return list;
}

} // namespace Pack
