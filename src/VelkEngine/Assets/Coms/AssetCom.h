#pragma once

#include "Base/Task.h"
#include "VelkEngine/Assets/AssetRef.h"
#include "VelkEngine/Entity/IGameCom.h"

#include <map>
#include <optional>

namespace Tech::Velk::Orvan::Assets::Coms {

/// Loads assets for an entity, keeps their tokens in slots, and releases them when the entity is destroyed.
///
/// A load into a named slot releases what the slot held, also if it fails; without a name it gets a slot of its own.
/// A load that ends after the entity's destruction gives nothing. See `AssetBus` for names, types and failures.
class AssetCom : public Entity::IGameCom {
public:
    using Slot = std::optional<std::string>;

    void OnInit(const std::shared_ptr<Entity::GameEntity>& entity) override { entity_ = entity; }
    void OnDestroy() override { ReleaseAll(); }

    /// The token stays the component's.
    std::shared_ptr<AssetRef> GetAssetRef(const std::string& name, Slot slot = {},
                                          const Base::Type* assetType = nullptr);
    Base::Task<std::shared_ptr<AssetRef>> GetAssetRefAsync(std::string name, Slot slot = {},
                                                           const Base::Type* assetType = nullptr);

    Host::Ref<Host::Object> GetAsset(const std::string& name, Slot slot = {}, const Base::Type* assetType = nullptr);
    Base::Task<Host::Ref<Host::Object>> GetAssetAsync(std::string name, Slot slot = {},
                                                      const Base::Type* assetType = nullptr);

    Host::Ref<Host::Sprite> GetSprite(const std::string& name, Slot slot = {});
    Base::Task<Host::Ref<Host::Sprite>> GetSpriteAsync(std::string name, Slot slot = {});

    /// The template itself, not a copy.
    Host::Ref<Host::Scenode> GetScenode(const std::string& name, Slot slot = {});
    Base::Task<Host::Ref<Host::Scenode>> GetScenodeAsync(std::string name, Slot slot = {});

    void ReleaseAsset(const std::string& slot);
    void ReleaseAsset(const std::shared_ptr<AssetRef>& ar);

    /// Releases the slots that hold `obj`, and with them those whose asset no longer exists.
    void ReleaseAsset(const Host::Ref<Host::Object>& obj);
    void ReleaseAll();

private:
    std::shared_ptr<AssetRef> keep(std::shared_ptr<AssetRef> token, Slot slot);
    void releaseIf(const std::function<bool(const AssetRef&)>& isUnwanted);

    std::weak_ptr<Entity::GameEntity> entity_;
    std::map<std::string, std::shared_ptr<AssetRef>> refs_;
};

} // namespace Tech::Velk::Orvan::Assets::Coms
