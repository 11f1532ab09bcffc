#include "Base/Settings.h"
#include "Base/Strings.h"
#include "Fuzz/Targets/StoredZip.h"
#include "Fuzz/Targets/Target.h"
#include "Host/Assets/BundleArchive.h"
#include "Host/Modules/ModuleImage.h"
#include "Support/Paths.h"
#include "VelkLite/Utils/DataUtils.h"
#include "Zemlox/Scenes/StartupStates/Package.h"
#include "Zemlox/Sys/SysConst.h"

#include <algorithm>

namespace {

using namespace Velk::Zemlox;
using Fuzz::Accepts;
using Fuzz::Require;
using Scenes::StartupStates::Package;

Package packageOf(Base::Bytes archive) {
    DataUtils::XorEncode(archive, Velk::Zemlox::Sys::SysConst::SysDataKey());
    return Package(std::move(archive));
}

/// However it ends, nothing may appear beside the folder, and no link inside it.
void extract(Base::ByteSpan archive) {
    const std::filesystem::path& scratch = Fuzz::ScratchDir();
    Base::TryOrReport([&] { Host::ZipReader::OfBytes(archive).ExtractTo(scratch / "out"); });
    for (auto entry = std::filesystem::recursive_directory_iterator(scratch); entry != end(entry); ++entry) {
        Require(!entry->is_symlink() && (entry.depth() > 0 || entry->path() == scratch / "out"));
    }
}

} // namespace

/// A zip archive: as a package, as a folder to extract and as a bundle's file.
FUZZ_TARGET(Archive) {
    const Package package = packageOf({input.begin(), input.end()});
    Require(Accepts([&] { package.Text(); }) == package.Entry(1).has_value());
    extract(input);

    const auto file = Fuzz::ScratchDir() / "bundle";
    Support::PutFile(file, Base::AsText(input));
    Accepts([&] {
        const Host::BundleArchive bundle(file, Base::Settings::Get<std::string>("AssetBundleKey"));
        for (const std::string& name : bundle.Find("note")) {
            bundle.Read(name);
        }
    });
}

/// What lies behind an archive's checksums: the content of a package's entry, and the names of entries, one a line.
FUZZ_TARGET(PackageEntry) {
    const Base::Bytes content(input.begin(), input.end());
    const Package package = packageOf(Host::ZipEntries({{"1", content}}));
    Require(package.Entry(1) == content && !package.Entry(2));
    package.Text();
    Accepts([&] { Host::CheckModuleImage(input); });

    std::vector<Host::ZipEntry> entries;
    for (const std::string& name : Base::Split(Base::AsText(input).substr(0, 300), '\n')) {
        entries.push_back({name, {}});
    }
    entries.resize(std::min<std::size_t>(entries.size(), 4));
    extract(Fuzz::StoredZip(entries));
}
