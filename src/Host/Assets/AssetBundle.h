#pragma once

#include "Host/Assets/AssetLibrary.h"

namespace Host {

/// An open archive of assets. An asset is unpacked when it is first asked for. `BundleArchive` has the file's format,
/// and `AssetLibrary` the kinds of assets.
class AssetBundle {
public:
    /// The key of the bundles that are opened from now on.
    static void SetKey(std::string key);

    /// Opens the bundle at a path or at the address of a shipped file. `dependencies` is asked for the assets that
    /// the bundle's own refer to and that it does not hold. Throws `Base::Error` if the file is missing or damaged,
    /// or if the key is wrong.
    static std::shared_ptr<AssetBundle> Open(std::string_view file, AssetLibrary::Resolver dependencies = nullptr);

    /// Opens the scene `name` of whichever open bundle has it; see `Scene::Load`. Throws `Base::ArgumentError` if none
    /// has.
    static void LoadScene(std::string_view name);

    /// The asset of that name, in any letter case, and type; empty if there is none. A second load gives the same
    /// object while it lasts. Throws `Base::FormatError`, naming the file, if it is damaged or malformed.
    Ref<Object> Load(std::string_view name, const Base::Type& type);

    /// Destroys every asset that was loaded from the bundle. It has no assets from then on.
    void Close();

private:
    std::shared_ptr<AssetLibrary> library_;
};

} // namespace Host
