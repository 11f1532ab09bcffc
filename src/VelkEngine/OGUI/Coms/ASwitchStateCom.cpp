#include "VelkEngine/OGUI/Coms/ASwitchStateCom.h"

#include "Base/Describe.h"

namespace Tech::Velk::Orvan::OGUI::Coms {

DESCRIBE_TYPE(ASwitchStateCom) {
    type.Field(MEMBER(State));
}

DESCRIBE_TYPE(SwitchStateGroupCom) {
    type.Field(MEMBER(Desc)).Field(MEMBER(Nodes));
}

DESCRIBE_TYPE(ScenodeSwitchStateCom) {
    type.Field(MEMBER(Visible));
}

void ASwitchStateCom::CheckState() {
    if (State != state_) {
        state_ = State;
        OnStateChange();
    }
}

void SwitchStateGroupCom::OnStateChange() {
    // Over a copy: showing a node runs its components' code, which may do anything.
    for (const auto& node : std::vector(Nodes)) {
        if (!node) {
            continue;
        }
        for (const auto& member : node->GetComponents<ASwitchStateCom>()) {
            if (member && member.Get() != this) {
                member->State = State;
                member->CheckState();
            }
        }
    }
}

void ScenodeSwitchStateCom::OnStateChange() {
    const auto node = GetScenode();
    node->SetActive(ChangeState(State, Visible, node->ActiveSelf()));
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
