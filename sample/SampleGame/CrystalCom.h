#pragma once

#include "Host/Tween/Tween.h"
#include "VelkEngine/Entity/AOnFrameCom.h"
#include "Zemlox/InputEvents/GameInputManager.h"

namespace Velk::Zemlox::SampleGame {

/// Makes a scene object hover, and give a crystal for each click on its collider. Add it to its entity first: clicks
/// go to the main component.
class CrystalCom : public AOnFrameCom, public InputEvents::IOnClickEntity {
public:
    explicit CrystalCom(Host::Ref<Host::Scenode> node) : node_(std::move(node)) {}

    void OnInit(const std::shared_ptr<GameEntity>& owner) override;
    void OnDestroy() override { SetActive(false); }
    float OnFrame(float time) override;
    void OnClick(Host::Ref<Host::Scenode> target, Host::Vector2 screenPos) override;

private:
    Host::Ref<Host::Scenode> node_;
    Host::Tween bounce_;
    float age_ = 0;
};

} // namespace Velk::Zemlox::SampleGame
