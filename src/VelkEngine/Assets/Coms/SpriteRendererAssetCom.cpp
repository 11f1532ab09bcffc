/*
 * Passes a token to the handler, which disposes the previous one, and then shows its sprite
 * through a renderer looked up on first need.
 */
#include "VelkEngine/Assets/Coms/SpriteRendererAssetCom.h"

#include "Base/Describe.h"
#include "VelkEngine/Utils/OrvanExtension.h"

namespace Tech::Velk::Orvan::Assets::Coms {

DESCRIBE_TYPE(SpriteRendererAssetCom) {}

SpriteRendererAssetCom::~SpriteRendererAssetCom() {
    // On a scene object that was never active, `OnDestroy` is not called.
    assetHandler_.Dispose();
}

Host::Ref<Host::SpriteRenderer> SpriteRendererAssetCom::SpriteRenderer() {
    // Setting an empty renderer makes the next call look it up again.
    if (!spriteRenderer_) {
        spriteRenderer_ = OrvanExtension::GetOrNewComponent<Host::SpriteRenderer>(GetScenode());
    }
    return spriteRenderer_;
}

void SpriteRendererAssetCom::SetAsset(std::shared_ptr<AssetRef> asset) {
    assetHandler_.Set(std::move(asset));
    // `Get` logs an error when there is no token, so a deliberate null skips it.
    const auto token = assetHandler_.IsEmpty() ? nullptr : assetHandler_.Get();
    if (const auto renderer = SpriteRenderer()) {
        renderer->Sprite = token ? token->AsSprite() : nullptr;
    }
}

} // namespace Tech::Velk::Orvan::Assets::Coms
