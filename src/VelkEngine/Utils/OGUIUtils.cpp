#include "VelkEngine/Utils/OGUIUtils.h"

#include "Base/Error.h"
#include "Host/Device/Device.h"
#include "Host/Input/Input.h"
#include "Host/Ui/EventSystem.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Utils/UIExtension.h"

namespace Tech::Velk::Orvan::Utils {

using Host::Screen;
using Host::Vector2;

Host::Rect OGUIUtils::CalculateUISafeArea(Vector2 canvasSize) {
    const Host::Rect safe = Screen::SafeArea();
    const Vector2 corner = canvasSize * (safe.Position() - Screen::Size() * 0.5F) / Screen::Size();
    const Vector2 size = canvasSize * safe.Size() / Screen::Size();
    return {corner.x, corner.y, size.x, size.y};
}

Vector2 OGUIUtils::WorldPosToUIPos(Host::Vector3 worldPos, const RectRef& canvasRect,
                                   const Host::Ref<Host::Camera>& camera) {
    const auto seer = camera ? camera : Host::Camera::Main();
    if (!seer) {
        throw Base::StateError("There is no main camera to place a point of the world by");
    }
    return ScreenPosToUIPos(Vector2(seer->WorldToScreen(worldPos)), canvasRect);
}

Vector2 OGUIUtils::ScreenPosToUIPos(Vector2 screenPos, const RectRef& canvasRect) {
    return canvasRect->SizeDelta() * (screenPos / Screen::Size() - 0.5F);
}

Vector2 OGUIUtils::UIPosToScreenPos(Vector2 canvasPos, const RectRef& canvasRect) {
    return (canvasPos / canvasRect->GetRect().Size() + 0.5F) * Screen::Size();
}

bool OGUIUtils::IsPointerOverScenode() {
    const auto eventSystem = Host::EventSystem::Current();
    if (!eventSystem) {
        return false;
    }
    if (!Core::VelkEngine::IsMobile()) {
        return eventSystem->IsPointerOverUi();
    }
    const auto touches = Host::Input::Touches();
    return !touches.empty() && eventSystem->IsPointerOverUi(touches.front().FingerId);
}

Vector2 OGUIUtils::LocalOffsetPos(const RectRef& rt) {
    const RectRef parent = rt ? UIExtension::ToRectTransform(rt->Parent()) : nullptr;
    return parent ? UIExtension::UIMinPos(rt) + rt->AnchorMin() * parent->GetRect().Size() : Vector2(0);
}

} // namespace Tech::Velk::Orvan::Utils
