#pragma once

#include "VelkEngine/Entity/GameEntity.h"
#include "VelkEngine/Entity/ScenodeComBase.h"

namespace Tech::Velk::Orvan::Entity {

/// An entity's scene object. It is named after the entity, gets a `GameEntityOwner`, and is destroyed with the entity.
class ScenodeCom : public ScenodeComBase, public IGameCom {
public:
    /// With an empty object, which is made when the component is added.
    ScenodeCom() = default;
    explicit ScenodeCom(Node go) { SetGO(std::move(go)); }
    /// With an unrotated copy of `asset` at the world position `pos`.
    ScenodeCom(const Node& asset, Host::Vector3 pos);

    void OnInit(const std::shared_ptr<GameEntity>& entity) override;
    void OnDestroy() override { DestroyGO(); }

    /// Keeps the world position. Null makes the object a root.
    void SetParent(const Node& go);

    std::string ToString() const override;
};

} // namespace Tech::Velk::Orvan::Entity
