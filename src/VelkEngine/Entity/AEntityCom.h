#pragma once

#include "VelkEngine/Entity/GameEntity.h"

namespace Tech::Velk::Orvan::Entity {

/// The base of components that remember their entity.
class AEntityCom : public IGameCom {
public:
    /// Locks at least from `OnInit` until `OnDestroy` has returned.
    std::weak_ptr<GameEntity> entity;

    void OnInit(const std::shared_ptr<GameEntity>& owner) override { entity = owner; }
};

} // namespace Tech::Velk::Orvan::Entity
