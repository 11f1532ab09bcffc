#pragma once

#include "Host/Scene/Component.h"
#include "VelkEngine/Entity/GameEntity.h"

namespace Tech::Velk::Orvan::Entity {

/// Tells an entity's own listeners what happens to a scene object, and destroys the entity along with that object.
class ScenodeProxy : public Host::Component {
public:
    // None has a message object.
    static constexpr const char* Event_OnStart = "ScenodeCom:OnStrt";
    static constexpr const char* Event_OnEnable = "ScenodeCom:OnEnable";
    static constexpr const char* Event_OnDisable = "ScenodeCom:OnDisable";
    static constexpr const char* Event_OnDestroy = "ScenodeCom:OnDestroy";

    std::weak_ptr<GameEntity> entity;

    /// Sends `Event_OnEnable` if the proxy is enabled, and then `Event_OnStart`.
    void Init(const std::shared_ptr<GameEntity>& owner);

private:
    void OnEnable() override { send(Event_OnEnable); }
    void OnDisable() override { send(Event_OnDisable); }
    void OnDestroy() override;

    void send(const char* name) const;
};

} // namespace Tech::Velk::Orvan::Entity
