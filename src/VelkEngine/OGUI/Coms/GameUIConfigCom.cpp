/*
 * Turns a click into at most two bus messages, the sound before the dialog, each behind its own
 * flag; the dialog message also needs a scene object.
 */
#include "VelkEngine/OGUI/Coms/GameUIConfigCom.h"

#include "Base/Describe.h"
#include "VelkLite/Msg/MsgBus.h"

namespace Tech::Velk::Orvan::OGUI::Coms {

DESCRIBE_TYPE(GameUIConfigCom) {
    type.Field(MEMBER(ClickSound)).Field(MEMBER(CloseDialog));
}

void GameUIConfigCom::OnPointerClick(const Host::PointerEvent& /*event*/) {
    const auto go = GetScenode();
    if (ClickSound) {
        Msg::MsgBus::SendMsg(Msg_ClickSound, "go", go);
    }
    if (CloseDialog && go) {
        Msg::MsgBus::SendMsg(Msg_CloseDialog, "go", go);
    }
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
