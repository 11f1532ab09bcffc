#include "VelkEngine/Utils/UIUtils.h"

#include "Base/Error.h"
#include "Base/Text.h"
#include "Host/Device/Device.h"
#include "Host/Input/Input.h"
#include "Host/Render/Camera.h"
#include "Host/Scene/Scenode.h"
#include "Host/Ui/EventSystem.h"

#include <fmt/format.h>

#include <cmath>

namespace Tech::Velk::Orvan::Utils {
namespace {

using Host::Rect;
using Host::Vector2;

UIUtils::RectRef rectOf(const UIUtils::CanvasRef& canvas) {
    return canvas->GetTransform().As<Host::RectTransform>();
}

Rect cover(Rect a, Rect b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.XMax(), b.XMax()) - x, std::max(a.YMax(), b.YMax()) - y};
}

Vector2 summedPositions(const UIUtils::CanvasRef& canvas, UIUtils::RectRef node) {
    const auto top = canvas->GetTransform();
    Vector2 sum(0);
    for (; node && node != top; node = node->Parent().As<Host::RectTransform>()) {
        sum += Vector2(node->Position()) / Vector2(top->LocalScale());
    }
    return sum;
}

std::uint32_t channelValue(float channel) {
    return static_cast<std::uint32_t>(std::llrint(channel * 255));
}

} // namespace

UIUtils::CanvasRef UIUtils::GetRootCanvas(const RectRef& rt) {
    if (!rt) {
        return nullptr;
    }
    // Looked at apart, because the search below skips an inactive object.
    if (auto own = rt->GetScenode()->GetComponent<Host::Canvas>(); own && own->IsRootCanvas()) {
        return own;
    }
    for (const CanvasRef& canvas : rt->GetScenode()->GetComponentsInParents<Host::Canvas>()) {
        if (canvas->IsRootCanvas()) {
            return canvas;
        }
    }
    return nullptr;
}

Rect UIUtils::GetCanvasRect(const CanvasRef& canvas) {
    return canvas->PixelAdjustedRect(rectOf(canvas));
}

Rect UIUtils::GetCanvasRect(const CanvasRef& canvas, const RectRef& t, bool recursive) {
    if (recursive) {
        Rect rect;
        AddChildRect(rect, canvas, Vector2(0), t);
        return rect;
    }
    const auto camera = canvas->GetScenode()->GetComponent<Host::Camera>();
    const auto screenOriginIn = [&](const RectRef& rt) {
        return rt->ScreenToLocal(Vector2(0), camera).value_or(Vector2(0));
    };
    const Rect local = canvas->PixelAdjustedRect(t);
    const Vector2 corner = local.Position() - screenOriginIn(t) + screenOriginIn(rectOf(canvas));
    return {corner.x, corner.y, local.width, local.height};
}

void UIUtils::AddChildRect(Rect& rect, const CanvasRef& canvas, Vector2 pos, const RectRef& rt) {
    const Rect own = GetCanvasRect(canvas, rt, false);
    rect = rect.width == 0 && rect.height == 0 ? own : cover(rect, own);
    for (const auto& child : rt->Children()) {
        if (const auto childRect = child.As<Host::RectTransform>(); childRect && child->GetScenode()->ActiveSelf()) {
            AddChildRect(rect, canvas, pos, childRect);
        }
    }
}

Vector2 UIUtils::ScreenPosToUIPos(const CanvasRef& canvas, Vector2 pos, const RectRef& t) {
    return t->ScreenToLocal(pos, canvas->WorldCamera()).value_or(Vector2(0));
}

Vector2 UIUtils::ScreenPosToUIPos(const CanvasRef& canvas, Vector2 pos) {
    return ScreenPosToUIPos(canvas, pos, rectOf(canvas));
}

Vector2 UIUtils::GetMouseCanvasPos(const CanvasRef& canvas) {
    return ScreenPosToUIPos(canvas, Host::Input::MousePosition());
}

Vector2 UIUtils::LocalToCanvasPos(const CanvasRef& canvas, Vector2 pos, const RectRef& t) {
    return pos + summedPositions(canvas, t);
}

Vector2 UIUtils::CanvasToLocalPos(const CanvasRef& canvas, Vector2 pos, const RectRef& t) {
    return pos - summedPositions(canvas, t);
}

float UIUtils::ScreenPixels2Cm(float value) {
    return value * 2.54F / Host::Screen::Dpi();
}

bool UIUtils::IsPointerOverUIObject(Vector2 pos) {
    const auto eventSystem = Host::EventSystem::Current();
    return eventSystem && !eventSystem->RaycastAll(pos).empty();
}

bool UIUtils::IsPointerOverUIObject(const CanvasRef& canvas, Vector2 screenPosition) {
    const auto raycaster = canvas->GetScenode()->GetComponent<Host::GraphicRaycaster>();
    return Host::EventSystem::Current() && raycaster && !raycaster->Raycast(screenPosition).empty();
}

std::string UIUtils::ColorToHex(Host::Color color) {
    return fmt::format("{0:02X}{1:02X}{2:02X}{3:02X}", channelValue(color.r), channelValue(color.g),
                       channelValue(color.b), channelValue(color.a));
}

Host::Color UIUtils::HexToColor(std::string_view hex) {
    const auto color = Host::Color::FromHex(hex.substr(0, 8));
    if (!color) {
        throw Base::FormatError(Base::Format("\"{0}\" is no colour of the form RRGGBBAA", hex));
    }
    return *color;
}

} // namespace Tech::Velk::Orvan::Utils
