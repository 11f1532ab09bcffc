#pragma once

#include "Base/Members.h"
#include "Host/Scene/Scenode.h"

#include <array>
#include <string_view>

namespace Tech::Velk::Orvan::OGUI {

/// A handler that was found on a screen object.
struct UIEventBindInfo {
    /// One of `UIEventsBindBus::ALL_EVENTS`.
    std::string_view EventName;
    std::string TargetName;
    const Base::Method* Method = nullptr;
    Base::Value Dialog;
};

/// Connects a screen object to the nodes of its view by name alone.
///
///     class ShopDialog {
///     public:
///         void OnClick_Close();
///         void OnDrag_Slider(Host::Ref<Host::Scenode> slider, Host::Vector2 screenPosition);
///     };
///
///     DESCRIBE_TYPE(ShopDialog) {
///         type.Method(MEMBER(OnClick_Close)).Method(MEMBER(OnDrag_Slider));
///     }
///
/// A handler is a described, non-static method whose name is "On" or "on", one of the events below, and the name of
/// a node in any letter case. It takes the node and the pointer's screen position, in any order, or fewer of them;
/// a "Create_" handler takes just the node. A handler may close its screen, destroy nodes, or bind the view again.
class UIEventsBindBus {
public:
    UIEventsBindBus() = delete;

    /// Runs once for each matching node, inside `BindDialog`.
    static constexpr std::string_view EVENT_CREATE = "Create_";
    static constexpr std::string_view EVENT_DOWN = "Down_";
    static constexpr std::string_view EVENT_UP = "Up_";
    static constexpr std::string_view EVENT_CLICK = "Click_";
    static constexpr std::string_view EVENT_DRAG_START = "DragStart_";
    static constexpr std::string_view EVENT_DRAG = "Drag_";
    static constexpr std::string_view EVENT_DRAG_END = "DragEnd_";

    static constexpr std::array ALL_EVENTS{EVENT_CREATE,     EVENT_DOWN, EVENT_UP,      EVENT_CLICK,
                                           EVENT_DRAG_START, EVENT_DRAG, EVENT_DRAG_END};

    /// Replaces the bindings on and below `ui`, inactive nodes included, by the handlers of `dialog`, a `shared_ptr`
    /// that they keep alive. Does nothing if either is missing. The failure of a "Create_" handler ends the binding
    /// and reaches the caller.
    static void BindDialog(const Base::Value& dialog, const Host::Ref<Host::Scenode>& ui);

    /// Removes every callback from the relay components on and below `ui`.
    static void UnbindDialog(const Host::Ref<Host::Scenode>& ui);
};

} // namespace Tech::Velk::Orvan::OGUI
