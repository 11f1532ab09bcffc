/*
 * Fills a text with the wallet's count on creation and again at each change message, until it is
 * destroyed.
 */
#include "SampleGame/CrystalLabel.h"

#include "SampleCore/Wallet.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "VelkLite/Msg/MsgBus.h"

namespace Velk::Zemlox::SampleGame {

using SampleCore::Wallet;

void CrystalLabel::OnCreate(const Host::Ref<Host::Scenode>& ui) {
    count_ = OrvanExtension::Find(ui, "Plate/Count")->GetComponent<Host::Text>();
    // The wallet must be open by now, or `Wallet::Crystals` throws and the listener is never
    // added.
    showCount();
    MsgBus::AddListener(Wallet::Msg_Changed, {Base::Shared(this), &CrystalLabel::showCount});
}

void CrystalLabel::OnDestroy() {
    // Names the same object and method as `AddListener` did, to identify the listener to remove.
    MsgBus::RemoveListener(Wallet::Msg_Changed, {Base::Shared(this), &CrystalLabel::showCount});
}

void CrystalLabel::showCount(MsgData* /*msg*/) {
    count_->Content = Base::ToText(Wallet::Crystals());
}

} // namespace Velk::Zemlox::SampleGame
