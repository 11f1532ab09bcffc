#pragma once

#include "Base/Bytes.h"
#include "Base/JsonRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tech::Velk::Data {

/// The resource of an asset bundle is named by the bundle's name in lower case, and this.
inline constexpr std::string_view BundleExtension = ".assetbundle";

/// Describes one file that the game ships or downloads. Reading a record checks nothing against any content.
class ResInfo {
public:
    /// The SHA-256 of the content in lower-case hexadecimal, and the file's name in the cache and on the server.
    std::string Id;
    /// What the game asks for: "assets.json", "ui.assetbundle".
    std::string Name;
    std::uint32_t Crc = 0;
    std::int64_t Size = 0;
    /// In Unix seconds.
    std::uint32_t Time = 0;
    std::vector<std::string> Tags;
    /// The files inside an asset bundle.
    std::vector<std::string> Files;

    ResInfo() = default;

    /// Reads a JSON object, or else a description text. Throws `Base::FormatError` for malformed JSON.
    explicit ResInfo(std::string_view data);

    /// A node that is no object is logged, and gives an empty record.
    static std::shared_ptr<ResInfo> FromJson(const Base::Json& json);

    /// Reads the lines of `ToDescText`; unknown ones are logged and skipped. Null for the empty text.
    static std::shared_ptr<ResInfo> FromDescText(std::string_view data);

    /// A record of `data`, dated now.
    static std::shared_ptr<ResInfo> FromData(std::string name, Base::ByteSpan data);

    /// Null if the file cannot be read.
    static std::shared_ptr<ResInfo> FromFile(const std::string& filename);

    /// As `FromFile`, with the `Files` that "<filename>.manifest" lists in its lines "- Assets/...".
    static std::shared_ptr<ResInfo> FromAssetBundle(const std::string& filename);

    void AddTag(std::vector<std::string> tags);
    void AddFile(std::vector<std::string> files);
    bool HasTag(std::string_view tag) const;

    /// One "key:value" line for each field.
    std::string ToDescText() const;

    /// Everything but `Files`.
    Base::Json ToJson() const;
    std::string ToString() const;
};

using ResInfoList = std::vector<std::shared_ptr<ResInfo>>;

} // namespace Tech::Velk::Data
