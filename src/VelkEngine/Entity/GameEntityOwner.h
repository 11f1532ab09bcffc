#pragma once

#include "Host/Scene/Component.h"
#include "VelkEngine/Entity/GameEntity.h"

namespace Tech::Velk::Orvan::Entity {

/// Leads from a scene object back to its entity. `ScenodeCom` puts it there.
class GameEntityOwner : public Host::Component {
public:
    std::weak_ptr<Entity::GameEntity> GameEntity;
};

} // namespace Tech::Velk::Orvan::Entity
