/*
 * Ties a scene object to an entity. The object is given, copied from an asset, or made empty in
 * `OnInit` if there is none by then; `OnInit` also names it and stores the weak way back to the
 * entity.
 */
#include "VelkEngine/Entity/ScenodeCom.h"

#include "Base/Describe.h"
#include "Host/Scene/Scene.h"
#include "VelkEngine/Entity/GameEntityOwner.h"

namespace Tech::Velk::Orvan::Entity {

DESCRIBE_TYPE(GameEntityOwner) {}
DESCRIBE_TYPE(ScenodeCom) {}

ScenodeCom::ScenodeCom(const Node& asset, Host::Vector3 pos)
    : ScenodeCom(Host::Instantiate(asset, pos, Host::Quaternion())) {}

void ScenodeCom::OnInit(const std::shared_ptr<GameEntity>& entity) {
    if (!GO()) {
        SetGO(Host::Scenode::New());
    }
    GO()->SetName(entity->ID());
    OrvanExtension::GetOrNewComponent<GameEntityOwner>(GO())->GameEntity = entity;
}

void ScenodeCom::SetParent(const Node& go) {
    GO()->GetTransform()->SetParent(go ? go->GetTransform() : nullptr);
}

std::string ScenodeCom::ToString() const {
    // A default-made component has no object before `OnInit`, so it gives "<Destroyed>" then too.
    return GO() ? Base::Format("ScenodeCom(name={0},pos={1})", OrvanExtension::FullName(GO()), Pos()) : "<Destroyed>";
}

} // namespace Tech::Velk::Orvan::Entity
