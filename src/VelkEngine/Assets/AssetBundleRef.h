#pragma once

#include "Base/Object.h"

#include <functional>

namespace Tech::Velk::Orvan::Assets {

class AssetBundleWrapper;

/// A counted hold that keeps a whole bundle open until it is disposed.
class AssetBundleRef : public virtual Base::Object {
public:
    AssetBundleRef(std::string owner, std::shared_ptr<AssetBundleWrapper> target,
                   std::function<void(AssetBundleRef&)> onDispose);

    /// Names the holder; a bundle's hold on its dependency is "[AB]" and the bundle's name.
    const std::string& Owner() const { return owner_; }
    const std::shared_ptr<AssetBundleWrapper>& Target() const { return target_; }

    /// Disposing again is harmless.
    virtual void Dispose();

private:
    std::string owner_;
    std::shared_ptr<AssetBundleWrapper> target_;
    std::function<void(AssetBundleRef&)> onDispose_;
};

} // namespace Tech::Velk::Orvan::Assets
