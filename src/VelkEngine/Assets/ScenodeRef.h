#pragma once

#include "VelkEngine/Assets/AssetRef.h"

namespace Tech::Velk::Orvan::Assets {

/// A placed copy of a template, with the token that keeps the template loaded. Whoever receives one calls `Dispose`.
class ScenodeRef : public virtual Base::Object {
public:
    ScenodeRef(std::shared_ptr<AssetRef> asset, Host::Ref<Host::Scenode> go);

    /// The copy.
    const Host::Ref<Host::Scenode>& Scenode() const { return scenode_; }

    /// Releases the token and destroys the copy, if it still exists. Disposing again does nothing.
    void Dispose();

private:
    std::shared_ptr<AssetRef> asset_;
    Host::Ref<Host::Scenode> scenode_;
};

} // namespace Tech::Velk::Orvan::Assets
