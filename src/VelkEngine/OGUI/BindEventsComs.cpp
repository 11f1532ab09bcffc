#include "VelkEngine/OGUI/BindEventsComs.h"

#include "Base/Describe.h"

namespace Tech::Velk::Orvan::OGUI {

DESCRIBE_TYPE(BindPointerEventsCom) {}
DESCRIBE_TYPE(BindDragEventsCom) {}

void BindPointerEventsCom::Clear() {
    OnClickEvent.Clear();
    OnDownEvent.Clear();
    OnUpEvent.Clear();
}

void BindPointerEventsCom::OnPointerClick(const Host::PointerEvent& event) {
    OnClickEvent(GetScenode(), event);
}

void BindPointerEventsCom::OnPointerDown(const Host::PointerEvent& event) {
    OnDownEvent(GetScenode(), event);
}

void BindPointerEventsCom::OnPointerUp(const Host::PointerEvent& event) {
    OnUpEvent(GetScenode(), event);
}

void BindDragEventsCom::Clear() {
    OnBeginDragEvent.Clear();
    OnDragEvent.Clear();
    OnEndDragEvent.Clear();
}

void BindDragEventsCom::OnBeginDrag(const Host::PointerEvent& event) {
    OnBeginDragEvent(GetScenode(), event);
}

void BindDragEventsCom::OnDrag(const Host::PointerEvent& event) {
    OnDragEvent(GetScenode(), event);
}

void BindDragEventsCom::OnEndDrag(const Host::PointerEvent& event) {
    OnEndDragEvent(GetScenode(), event);
}

} // namespace Tech::Velk::Orvan::OGUI
