/*
 * Passes each loaded token to `keep`, which stores it under a slot, or disposes it if the entity
 * is gone. The getters of plain assets read the handle out of the token that `keep` returns, while
 * the token stays in `refs_`. Releases come down to `ReleaseAsset` by slot, directly or through
 * `releaseIf`. `OnInit` must come before the first load, for without an entity `keep` gives
 * nothing.
 */
#include "VelkEngine/Assets/Coms/AssetCom.h"

#include "Base/Describe.h"
#include "VelkEngine/Assets/AssetBus.h"
#include "VelkEngine/Entity/GameEntity.h"

namespace Tech::Velk::Orvan::Assets::Coms {
namespace {

using Token = std::shared_ptr<AssetRef>;

constinit std::int64_t slotIndex = 0;

template <class T>
Host::Ref<T> assetOf(const Token& token) {
    return token ? token->Asset().As<T>() : nullptr;
}

} // namespace

DESCRIBE_TYPE(AssetCom) {}

Token AssetCom::GetAssetRef(const std::string& name, Slot slot, const Base::Type* assetType) {
    return keep(AssetBus::LoadAsset(name, assetType), std::move(slot));
}

Base::Task<Token> AssetCom::GetAssetRefAsync(std::string name, Slot slot, const Base::Type* assetType) {
    co_return keep(co_await AssetBus::LoadAssetAsync(name, assetType), slot);
}

Host::Ref<Host::Object> AssetCom::GetAsset(const std::string& name, Slot slot, const Base::Type* assetType) {
    return assetOf<Host::Object>(GetAssetRef(name, std::move(slot), assetType));
}

Base::Task<Host::Ref<Host::Object>> AssetCom::GetAssetAsync(std::string name, Slot slot, const Base::Type* assetType) {
    co_return assetOf<Host::Object>(co_await GetAssetRefAsync(name, slot, assetType));
}

Host::Ref<Host::Sprite> AssetCom::GetSprite(const std::string& name, Slot slot) {
    return assetOf<Host::Sprite>(keep(AssetBus::LoadSprite(name), std::move(slot)));
}

Base::Task<Host::Ref<Host::Sprite>> AssetCom::GetSpriteAsync(std::string name, Slot slot) {
    co_return assetOf<Host::Sprite>(keep(co_await AssetBus::LoadSpriteAsync(name), slot));
}

Host::Ref<Host::Scenode> AssetCom::GetScenode(const std::string& name, Slot slot) {
    return assetOf<Host::Scenode>(GetAssetRef(name, std::move(slot), &Base::Type::Of<Host::Scenode>()));
}

Base::Task<Host::Ref<Host::Scenode>> AssetCom::GetScenodeAsync(std::string name, Slot slot) {
    co_return assetOf<Host::Scenode>(co_await GetAssetRefAsync(name, slot, &Base::Type::Of<Host::Scenode>()));
}

Token AssetCom::keep(Token token, Slot slot) {
    if (const auto entity = entity_.lock(); !entity || entity->IsDestroyed()) {
        if (token) {
            token->Dispose();
        }
        return nullptr;
    }
    // The first load without a slot gets "_slot_0" and the next "_slot_1", whichever component
    // asks. The caller does not learn the name, and releases such a slot by token or by asset.
    const std::string name = slot ? *std::move(slot) : Base::Format("_slot_{0}", slotIndex++);
    // The old token goes only after the new one is loaded, so what both use stays loaded
    // throughout. A failed load still empties the slot.
    ReleaseAsset(name);
    // `refs_` never holds null, and `releaseIf` dereferences its tokens without a check.
    if (token) {
        refs_[name] = token;
    }
    return token;
}

void AssetCom::ReleaseAsset(const std::string& slot) {
    // Taken out of the map first, so a callback that releases the same slot finds nothing.
    if (const auto held = refs_.extract(slot)) {
        held.mapped()->Dispose();
    }
}

void AssetCom::ReleaseAsset(const Token& ar) {
    releaseIf([&](const AssetRef& token) { return &token == ar.get(); });
}

void AssetCom::ReleaseAsset(const Host::Ref<Host::Object>& obj) {
    if (obj) {
        releaseIf([&](const AssetRef& token) { return !token.Asset() || token.Asset() == obj; });
    }
}

void AssetCom::ReleaseAll() {
    releaseIf([](const AssetRef&) { return true; });
}

void AssetCom::releaseIf(const std::function<bool(const AssetRef&)>& isUnwanted) {
    // Names are copied first, because each release alters the map that the loop walks.
    std::vector<std::string> slots;
    for (const auto& [slot, token] : refs_) {
        if (isUnwanted(*token)) {
            slots.push_back(slot);
        }
    }
    for (const std::string& slot : slots) {
        ReleaseAsset(slot);
    }
}

} // namespace Tech::Velk::Orvan::Assets::Coms
