#pragma once

#include "VelkEngine/Assets/AssetRef.h"

#include <unordered_set>

namespace Tech::Velk::Orvan::Assets {

/// One loaded asset and the count of its tokens. It is released, once, when the last token is disposed.
class AssetInstance : public virtual Base::Object {
public:
    /// `onDispose`, which may be empty, is how the owner learns of the release.
    AssetInstance(std::string name, Host::Ref<Host::Object> obj, std::function<void(AssetInstance&)> onDispose);

    const std::string& Name() const { return name_; }

    /// Empty for the placeholder of a scene.
    const Host::Ref<Host::Object>& Asset() const { return asset_; }

    bool IsDisposed() const { return isDisposed_; }
    int RefCount() const { return static_cast<int>(refs_.size()); }

    std::shared_ptr<AssetRef> NewRef();
    void DelRef(const AssetRef* ref);

    /// Releases the instance now. Its live tokens are left as they are.
    void Dispose();

private:
    std::string name_;
    Host::Ref<Host::Object> asset_;
    std::function<void(AssetInstance&)> onDispose_;
    std::unordered_set<Base::Identity> refs_;
    bool isDisposed_ = false;
};

} // namespace Tech::Velk::Orvan::Assets
