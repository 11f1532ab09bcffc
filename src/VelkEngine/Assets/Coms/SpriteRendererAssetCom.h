#pragma once

#include "Host/Render/SpriteRenderer.h"
#include "VelkEngine/Assets/AssetRefHandler.h"

namespace Tech::Velk::Orvan::Assets::Coms {

/// Shows a sprite asset in its scene object's sprite renderer, and releases the token when it is destroyed.
class SpriteRendererAssetCom : public Host::Component {
public:
    ~SpriteRendererAssetCom() override;

    /// Unless another was set, the scene object's renderer, which is added if it is missing.
    Host::Ref<Host::SpriteRenderer> SpriteRenderer();
    void SetSpriteRenderer(Host::Ref<Host::SpriteRenderer> renderer) { spriteRenderer_ = std::move(renderer); }

    const std::shared_ptr<AssetRef>& Asset() const { return assetHandler_.Target(); }

    /// Takes the token over, and releases the one before. Null clears the sprite.
    void SetAsset(std::shared_ptr<AssetRef> asset);

protected:
    void OnCreate() override { SpriteRenderer(); }
    void OnDestroy() override { assetHandler_.Dispose(); }

private:
    Host::Ref<Host::SpriteRenderer> spriteRenderer_;
    AssetRefHandler assetHandler_;
};

} // namespace Tech::Velk::Orvan::Assets::Coms
