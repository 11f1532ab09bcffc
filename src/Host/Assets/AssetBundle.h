#pragma once

#include "Host/Scene/Object.h"

#include <functional>
#include <string_view>

namespace Host {

/// An open archive of assets, as `PackBundle` makes it. An asset is unpacked when it is first asked for.
class AssetBundle {
public:
    /// The key of the bundles that are opened from now on. Empty, as at first, reads only bundles without a key.
    static void SetKey(std::string key);

    /// Is asked for an asset that one of the bundle's own refers to and that the bundle does not hold.
    using Dependencies = std::function<Ref<Object>(std::string_view name, const Base::Type& type)>;

    /// Opens the bundle at a path or at the address of a shipped file. Throws `Base::Error` if the file is missing or damaged, or if
    /// the key is wrong.
    static std::shared_ptr<AssetBundle> Open(std::string_view file, Dependencies dependencies = nullptr);

    /// Opens the template `name` of whichever open bundle has it as the scene; see `Scene::Load`. Throws
    /// `Base::ArgumentError` if none has.
    static void LoadScene(std::string_view name);

    virtual ~AssetBundle() = default;

    /// The asset of that name, in any letter case, and type; empty if there is none. A second load gives the same
    /// object while it lasts. Throws `Base::Error`, naming the asset, if it is damaged or malformed.
    virtual Ref<Object> Load(std::string_view name, const Base::Type& type) = 0;

    /// Destroys every asset that was loaded from the bundle. It has no assets from then on.
    virtual void Close() = 0;
};

} // namespace Host
