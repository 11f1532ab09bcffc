#include "SampleGame/CrystalCom.h"

#include "SampleCore/Wallet.h"
#include "VelkEngine/Entity/ScenodeCom.h"
#include "Zemlox/Sys/SysConst.h"

#include <cmath>

namespace Velk::Zemlox::SampleGame {

using SampleCore::Wallet;

void CrystalCom::OnInit(const std::shared_ptr<GameEntity>& owner) {
    AOnFrameCom::OnInit(owner);
    // Leads from the collider back to the entity.
    owner->AddCom(Base::New<ScenodeCom>(node_));
    SetActive(true);
}

float CrystalCom::OnFrame(float time) {
    // Leaving the bus takes effect with its next pass, so one more call may come after the scene has ended.
    if (!node_) {
        return -1;
    }
    age_ += time;
    node_->GetTransform()->SetLocalPosition({0.3F * std::sin(age_ * 0.8F), 0.25F * std::sin(age_ * 1.6F), 0});
    return 0;
}

void CrystalCom::OnClick(Host::Ref<Host::Scenode> /*target*/, Host::Vector2 /*screenPos*/) {
    Wallet::SetCrystals(Wallet::Crystals() + 1);
    Sys::SysConst::SoundPlayer->Play("Chime");

    const auto scale = [node = node_](float size) { node->GetTransform()->SetLocalScale({size, size, 1}); };
    bounce_.Kill();
    bounce_ = Host::Tween::To(node_, 0.75F, 1.0F, 0.35F, scale).SetEase(Host::Ease::OutBack);
}

} // namespace Velk::Zemlox::SampleGame
