/*
 * Forwards a scene object's callbacks as messages to the entity it holds weakly; with no entity
 * set, or once it is gone, nothing is sent.
 */
#include "VelkEngine/Entity/ScenodeProxy.h"

#include "Base/Describe.h"

namespace Tech::Velk::Orvan::Entity {

DESCRIBE_TYPE(ScenodeProxy) {}

void ScenodeProxy::Init(const std::shared_ptr<GameEntity>& owner) {
    entity = owner;
    // An `OnEnable` that ran before `entity` was set reached nobody, so its message is sent now.
    if (Enabled()) {
        send(Event_OnEnable);
    }
    send(Event_OnStart);
}

void ScenodeProxy::OnDestroy() {
    if (const auto owner = std::exchange(entity, {}).lock()) {
        // Must come before `Destroy`, which drops the listeners.
        owner->SendMsg(Event_OnDestroy);
        owner->Destroy();
    }
}

void ScenodeProxy::send(const char* name) const {
    if (const auto owner = entity.lock()) {
        owner->SendMsg(name);
    }
}

} // namespace Tech::Velk::Orvan::Entity
