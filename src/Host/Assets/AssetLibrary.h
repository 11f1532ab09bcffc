#pragma once

#include "Base/Bytes.h"
#include "Host/Scene/Object.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace Host {

/// The files behind an `AssetLibrary`: a folder or an archive. Paths have "/" between their names.
class IAssetFiles {
public:
    virtual ~IAssetFiles() = default;

    /// The files that an asset's name may mean: as a rule, those whose path without its last extension is `name`.
    /// So "a.png" gives "a.png.meta". The name comes from outside.
    virtual std::vector<std::string> Find(std::string_view name) const = 0;

    /// The content of a file that `Find` gave. Throws `Base::Error`.
    virtual Base::Bytes Read(const std::string& file) const = 0;
};

/// Turns files into assets, by their extension:
///
///     .scenode     a template (`Scenode`); see "Host/Assets/TemplateReader.h"
///     .scene       `SceneAsset`
///     .png .jpg    `Sprite`, or `Texture2D` if that is asked for. "<file>.meta" may hold
///                  {"Border": [left, bottom, right, top], "Pivot": [x, y], "PixelsPerUnit": 100}
///     .ttf .otf    `Font`
///     .wav .ogg    `AudioClip`; also .mp3
///     .asset       a `DataAsset`: {"Material": {"Tint": "#FF0000"}}
///     .skel        `SkeletonData`
///     all others   `TextAsset`
class AssetLibrary {
public:
    using Resolver = std::function<Ref<Object>(std::string_view name, const Base::Type& type)>;

    /// `elsewhere` is asked for the assets that a template refers to and `files` does not hold.
    explicit AssetLibrary(std::shared_ptr<const IAssetFiles> files, Resolver elsewhere = nullptr);

    /// The type of the asset in `file`, as far as its extension tells.
    static const Base::Type& TypeOfFile(std::string_view file);

    /// The asset of that name which is a `type`, or an empty handle. A second load gives the same object while it
    /// lasts. Throws `Base::FormatError`, naming the file, if it is malformed.
    Ref<Object> Load(std::string_view name, const Base::Type& type);

    /// Destroys every asset that was loaded. Copies of templates stay.
    void DestroyAll();

private:
    Ref<Object> loadFile(const std::string& file, const Base::Type& kind);
    Ref<Object> make(const std::string& file, const Base::Type& kind);
    Ref<Object> makeSprite(const std::string& file);
    Ref<Object> resolve(std::string_view name, const Base::Type& type);

    using Key = std::pair<std::string, const Base::Type*>;

    std::shared_ptr<const IAssetFiles> files_;
    Resolver elsewhere_;
    /// Weak, so that the library does not count as a user of its assets.
    std::map<Key, std::weak_ptr<Object>> loaded_;
    std::set<Key> loading_;
};

} // namespace Host
