#pragma once

#include "Host/Assets/AssetLibrary.h"
#include "Host/Zip/ZipReader.h"

#include <map>

namespace Host {

/// Contents by file name, without folders.
using BundleFiles = std::map<std::string, Base::Bytes>;

/// The file of an asset bundle: a zip archive, encrypted with the bundle key. Each file is the entry "Assets/<file>",
/// and the entry "index.json" lists them:
///
///     [{"Name": "coin", "Type": "Host.Sprite", "File": "Coin.png"}]
class BundleArchive final : public IAssetFiles {
public:
    /// The bytes of a bundle. The same files and key always give the same bytes.
    static Base::Bytes Pack(const BundleFiles& files, const std::string& key);

    /// The name that requests use: the file's, in lower case and without its extension. Empty for a ".meta" file,
    /// which only belongs to an asset.
    static std::string AssetNameOf(std::string_view file);

    /// Reads the index alone. Throws `Base::Error`.
    BundleArchive(const std::filesystem::path& file, const std::string& key);

    std::vector<std::string> Find(std::string_view name) const override;
    Base::Bytes Read(const std::string& file) const override;

private:
    Base::Bytes readEntry(const std::string& entry) const;

    ZipReader zip_;
    std::map<std::string, std::vector<std::string>> filesByName_;
};

} // namespace Host
