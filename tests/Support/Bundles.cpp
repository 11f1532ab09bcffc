/*
 * Builds test assets in memory and hands them to the real asset store. `AddBundle` describes a
 * bundle, packs it with `BundleFile`, writes it to a temporary folder and registers that file.
 * What `WavFile` returns can serve as the content of one of the packed files.
 */
#include "Support/Bundles.h"

#include "Base/Json.h"
#include "Base/Settings.h"
#include "Host/Assets/BundleArchive.h"
#include "Support/Paths.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "VelkLite/Utils/DataUtils.h"

namespace Support {

using Tech::Velk::Orvan::Assets::AssetBundleStore;

std::string BundleFile(const AssetFiles& files) {
    Host::BundleFiles contents;
    for (const auto& [file, content] : files) {
        contents[file] = Base::ToBytes(content);
    }
    const auto key = Base::Settings::Get<std::string>("AssetBundleKey");
    Host::AssetBundle::SetKey(key);
    return std::string(Base::AsText(Host::BundleArchive::Pack(contents, key)));
}

std::filesystem::path AddBundle(const std::string& name, const AssetFiles& files,
                                const std::vector<std::string>& deps) {
    std::vector<std::string> assets;
    for (const auto& [file, content] : files) {
        assets.push_back(Host::BundleArchive::AssetNameOf(file));
    }
    const Base::Json desc{{"name", name}, {"deps", deps}, {"assets", assets}};
    AssetBundleStore::InitDesc(Base::JsonText(Base::Json::array({desc})));

    const auto path = NewTempDir() / "bundle";
    PutFile(path, BundleFile(files));
    AssetBundleStore::AddAssetBundleFile(name, path);
    return path;
}

std::string WavFile(Base::Duration length) {
    constexpr std::uint32_t rate = 44100;
    // A sample is one byte, so this is also the size of the data: half a second gives 22,050.
    const auto samples = static_cast<std::uint32_t>(Base::ToSeconds(length) * rate);
    Base::Bytes file;
    const auto chunk = [&](std::string_view tag, std::initializer_list<std::uint32_t> words) {
        file.insert(file.end(), tag.begin(), tag.end());
        for (const std::uint32_t word : words) {
            Tech::Velk::Utils::DataUtils::Write(file, word, true);
        }
    };
    // The size leaves out the first 8 bytes of the file; 36 is "WAVE" (4), the format chunk (24)
    // and the header of the data chunk (8).
    chunk("RIFF", {36 + samples});
    // Two 16-bit fields share a word where needed, the first of them in the low half.
    chunk("WAVEfmt ", {16, 0x0001'0001, rate, rate, 0x0008'0001}); // PCM, one channel, 8 bits.
    chunk("data", {samples});
    for (std::uint32_t i = 0; i < samples; ++i) {
        // 50 samples high and 50 low make a square wave of 441 Hz around 0x80, the midpoint of
        // unsigned 8-bit sound.
        file.push_back(i / 50 % 2 == 0 ? 0xC0 : 0x40);
    }
    return std::string(Base::AsText(file));
}

} // namespace Support
