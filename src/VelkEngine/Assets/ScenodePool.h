#pragma once

#include "VelkEngine/Assets/AssetRef.h"

namespace Tech::Velk::Orvan::Assets::Stores {

/// Shares assets that were made at run time, by name, and destroys each when its last token goes. Main thread only.
class ScenodePool {
public:
    ScenodePool() = delete;

    /// A new token of the pooled asset, or null.
    static std::shared_ptr<AssetRef> Find(const std::string& name);

    /// Pools `obj` and gives its first token; null for an empty handle. Try `Find` first: a name that is pooled
    /// already throws `Base::ArgumentError`.
    static std::shared_ptr<AssetRef> NewAsset(const std::string& name, const Host::Ref<Host::Object>& obj);
};

} // namespace Tech::Velk::Orvan::Assets::Stores
