#pragma once

#include "Base/Object.h"

namespace Tech::Velk::Orvan::Entity {

class GameEntity;

/// A component of a `GameEntity`. The entity owns its components, so one that remembers it does so weakly.
class IGameCom : public virtual Base::Object {
public:
    /// Called right after the component has been appended to `entity`.
    virtual void OnInit(const std::shared_ptr<GameEntity>& entity) = 0;

    /// Called when the entity is destroyed, which still has all its components.
    virtual void OnDestroy() = 0;
};

} // namespace Tech::Velk::Orvan::Entity
