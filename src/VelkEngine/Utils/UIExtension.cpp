#include "VelkEngine/Utils/UIExtension.h"

#include "Host/Device/Console.h"
#include "VelkEngine/Utils/UIUtils.h"

namespace Tech::Velk::Orvan {

using Host::Vector2;
using Host::Vector3;
using Utils::UIUtils;

UIExtension::RectRef UIExtension::RectTransform(const Host::Ref<Host::Scenode>& self) {
    return self ? ToRectTransform(self->GetTransform()) : nullptr;
}

void UIExtension::Reset(const RectRef& rt) {
    if (rt) {
        rt->SetLocalPosition(Vector3(0));
        rt->SetLocalScale(Vector3(1));
        rt->SetLocalRotation(Host::Quaternion());
        rt->SetAnchoredPosition(Vector2(0));
    }
}

void UIExtension::Full(const RectRef& rt) {
    rt->SetLocalPosition(Vector3(0)); // For z, which the anchored position does not have.
    rt->SetAnchorMin(Vector2(0));
    rt->SetAnchorMax(Vector2(1));
    rt->SetAnchoredPosition(Vector2(0));
    rt->SetSizeDelta(Vector2(0));
    rt->SetLocalScale(Vector3(1));
}

Vector2 UIExtension::UISize(const RectRef& rt) {
    return rt ? rt->SizeDelta() : Vector2(0);
}

void UIExtension::UISize(const RectRef& rt, Vector2 size) {
    if (rt) {
        rt->SetSizeDelta(size);
    }
}

Vector2 UIExtension::UIPos(const RectRef& rt) {
    return rt ? rt->AnchoredPosition() : Vector2(0);
}

void UIExtension::UIPos(const RectRef& rt, Vector2 pos) {
    if (rt) {
        rt->SetAnchoredPosition(pos);
    }
}

Vector2 UIExtension::UIMinPos(const RectRef& rt) {
    return rt ? rt->AnchoredPosition() - rt->SizeDelta() * rt->Pivot() : Vector2(0);
}

void UIExtension::UIMinPos(const RectRef& rt, Vector2 pos) {
    if (rt) {
        rt->SetAnchoredPosition(pos + rt->SizeDelta() * rt->Pivot());
    }
}

Vector2 UIExtension::CanvasPos(const RectRef& rt) {
    const auto root = GetRootCanvas(rt);
    if (!root) {
        Host::Console::Write(Host::Severity::Error, rt ? "Cannot find parent canvas!" : "RectTransform is null!");
        return Vector2(0);
    }
    return Vector2(root->GetTransform()->ToLocal(rt->Position()));
}

Host::Ref<Host::Canvas> UIExtension::GetRootCanvas(const RectRef& rt) {
    return UIUtils::GetRootCanvas(rt);
}

Host::Rect UIExtension::GetCanvasRect(const RectRef& rt, bool recursive) {
    return rt ? UIUtils::GetCanvasRect(GetRootCanvas(rt), rt, recursive) : Host::Rect();
}

void UIExtension::SetListener(const Host::Ref<Host::Button>& button, Base::Delegate<void()> callback) {
    if (button) {
        button->OnClick.Clear();
        button->OnClick.Add(std::move(callback));
    }
}

} // namespace Tech::Velk::Orvan
