/*
 * Finds or makes the entity's `ScenodeCom` and wraps its child "height_root", whose y and z both
 * take the height: x 4 and height 2 give (4, 2, 2).
 */
#include "VelkEngine/Entity/HeightCom.h"

#include "Base/Describe.h"

namespace Tech::Velk::Orvan::Entity {

DESCRIBE_TYPE(HeightCom) {}

void HeightCom::OnInit(const std::shared_ptr<GameEntity>& entity) {
    goCom_ = entity->GetOrNewCom<ScenodeCom>();
    SetGO(goCom_ ? goCom_->GetOrNewChild("height_root") : nullptr);
}

void HeightCom::SetHeight(float height) {
    if (GO()) {
        SetLocalPos({LocalPosX(), height, height});
    }
}

} // namespace Tech::Velk::Orvan::Entity
