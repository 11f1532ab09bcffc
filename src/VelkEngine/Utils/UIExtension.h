#pragma once

#include "Host/Scene/Scenode.h"
#include "Host/Ui/Button.h"
#include "Host/Ui/Canvas.h"
#include "Host/Ui/RectTransform.h"

namespace Tech::Velk::Orvan {

/// Shorthands on rect transforms. Unless noted, a null or destroyed one gives null or zero, or has no effect.
class UIExtension {
public:
    UIExtension() = delete;

    using RectRef = Host::Ref<Host::RectTransform>;

    /// Null for a plain transform.
    static RectRef ToRectTransform(const Host::Ref<Host::Transform>& self) { return self.As<Host::RectTransform>(); }
    static RectRef RectTransform(const Host::Ref<Host::Scenode>& self);

    /// Puts the pivot on the anchors, unrotated and unscaled.
    static void Reset(const RectRef& rt);

    /// Stretches over the parent. Throws `Base::StateError` for null.
    static void Full(const RectRef& rt);

    /// The size delta.
    static Host::Vector2 UISize(const RectRef& rt);
    static void UISize(const RectRef& rt, Host::Vector2 size);
    static void UISize(const RectRef& rt, float width, float height) { UISize(rt, {width, height}); }

    /// The anchored position.
    static Host::Vector2 UIPos(const RectRef& rt);
    static void UIPos(const RectRef& rt, Host::Vector2 pos);
    static void UIPos(const RectRef& rt, float x, float y) { UIPos(rt, {x, y}); }

    /// The lower-left corner, relative to the anchor.
    static Host::Vector2 UIMinPos(const RectRef& rt);
    static void UIMinPos(const RectRef& rt, Host::Vector2 pos);
    static void UIMinPos(const RectRef& rt, float x, float y) { UIMinPos(rt, {x, y}); }

    /// The pivot in the root canvas's space. Zero, with an error on the console, for null or outside a canvas.
    static Host::Vector2 CanvasPos(const RectRef& rt);

    static Host::Ref<Host::Canvas> GetRootCanvas(const RectRef& rt);

    /// See `UIUtils::GetCanvasRect`. Throws `Base::StateError` outside a canvas.
    static Host::Rect GetCanvasRect(const RectRef& rt, bool recursive = false);

    /// Makes `callback` the button's only click listener.
    static void SetListener(const Host::Ref<Host::Button>& button, Base::Delegate<void()> callback);
};

} // namespace Tech::Velk::Orvan
