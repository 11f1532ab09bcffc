#pragma once

#include "VelkEngine/Entity/ScenodeCom.h"

namespace Tech::Velk::Orvan::Entity {

/// Lifts what is under the child "height_root" of the entity's scene object. Both are made if they are missing.
class HeightCom : public ScenodeComBase, public IGameCom {
public:
    void OnInit(const std::shared_ptr<GameEntity>& entity) override;
    void OnDestroy() override { DestroyGO(); }

    std::shared_ptr<ScenodeCom> GOCom() const { return goCom_; }

    /// The child's local y and z, which move together. 0 without the child.
    float Height() const { return GO() ? LocalPosZ() : 0; }
    void SetHeight(float height);

private:
    std::shared_ptr<ScenodeCom> goCom_;
};

} // namespace Tech::Velk::Orvan::Entity
