/*
 * Moves, sizes, turns or scales a node when its switch state changes. Each handler takes `State`
 * from the base class and looks it up in the component's own list. Anchors, position and size are
 * properties of a `RectTransform`, so those handlers do nothing on a node with a plain transform.
 */
#include "VelkEngine/OGUI/Coms/TransformSwitchStateComs.h"

#include "Base/Describe.h"
#include "Host/Ui/RectTransform.h"

namespace Tech::Velk::Orvan::OGUI::Coms {

DESCRIBE_TYPE(AnchorsSwitchStateCom) {
    type.Field(MEMBER(Min)).Field(MEMBER(Max));
}

DESCRIBE_TYPE(PositionSwitchStateCom) {
    type.Field(MEMBER(PosXY));
}

DESCRIBE_TYPE(SizeDeltaSwitchStateCom) {
    type.Field(MEMBER(SizeDelta));
}

DESCRIBE_TYPE(RotationSwitchStateCom) {
    type.Field(MEMBER(Rotation));
}

DESCRIBE_TYPE(ScaleSwitchStateCom) {
    type.Field(MEMBER(Scales));
}

void AnchorsSwitchStateCom::OnStateChange() {
    if (const auto rect = GetTransform().As<Host::RectTransform>()) {
        rect->SetAnchorMin(ChangeState(State, Min, rect->AnchorMin()));
        rect->SetAnchorMax(ChangeState(State, Max, rect->AnchorMax()));
    }
}

void PositionSwitchStateCom::OnStateChange() {
    if (const auto rect = GetTransform().As<Host::RectTransform>()) {
        rect->SetAnchoredPosition(ChangeState(State, PosXY, rect->AnchoredPosition()));
    }
}

void SizeDeltaSwitchStateCom::OnStateChange() {
    if (const auto rect = GetTransform().As<Host::RectTransform>()) {
        rect->SetSizeDelta(ChangeState(State, SizeDelta, rect->SizeDelta()));
    }
}

void RotationSwitchStateCom::OnStateChange() {
    // `std::ssize` is signed, so a negative state compares correctly. With three angles, states 0
    // to 2 turn the node, while -1 or 3 leaves its rotation as it is.
    if (State >= 0 && State < std::ssize(Rotation)) {
        GetTransform()->SetLocalRotation(Host::FromEuler(Rotation[State]));
    }
}

void ScaleSwitchStateCom::OnStateChange() {
    const auto transform = GetTransform();
    transform->SetLocalScale(ChangeState(State, Scales, transform->LocalScale()));
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
