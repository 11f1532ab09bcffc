/*
 * Finds handler methods on a screen object by their names and connects them to the nodes of its
 * view. `BindDialog` collects the handlers, clears the old bindings, then walks the nodes and
 * matches names. "Create_" handlers run on the spot; the others are added to relay components,
 * whose events later reach the method through `deliver`. Passes under way are kept in a shared
 * list, so that an unbinding from within a handler can stop them.
 */
#include "VelkEngine/OGUI/UIEventsBindBus.h"

#include "Base/Immortal.h"
#include "Base/Strings.h"
#include "Host/Ui/RectTransform.h"
#include "VelkEngine/OGUI/BindEventsComs.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::OGUI {
namespace {

using Node = Host::Ref<Host::Scenode>;
using Bus = UIEventsBindBus;

/// A `BindDialog` that is under way. One of its "Create_" handlers may unbind or rebind the view, and going on after
/// that would revive or double handlers.
struct Pass {
    Node View;
    bool IsSuperseded = false;
};

// The list holds weak pointers: a pass lives as long as its `BindDialog` call, also when that ends
// with an exception, and its entry is dropped at the next unbinding.
std::vector<std::weak_ptr<Pass>>& passes() {
    static Base::Immortal<std::vector<std::weak_ptr<Pass>>> instance;
    return *instance;
}

void supersedePasses(const Node& view) {
    // Expired entries must go first, because the loop below uses each locked pointer without a
    // check.
    std::erase_if(passes(), [](const auto& pass) { return pass.expired(); });
    for (const auto& running : passes()) {
        const auto pass = running.lock();
        pass->IsSuperseded |= pass->View == view;
    }
}

std::vector<UIEventBindInfo> findHandlers(const Base::Value& dialog) {
    std::vector<UIEventBindInfo> handlers;
    for (const Base::Method* method : dialog.GetType().Methods()) {
        std::string_view name = method->Name();
        if (method->IsStatic() || !(name.starts_with("On") || name.starts_with("on"))) {
            continue;
        }
        name.remove_prefix(2);
        // "OnDragStart_Slider" becomes "DragStart_Slider", which gives the event "DragStart_" and
        // the target "Slider". The underscore at the end of each event keeps "Drag_" from matching
        // here, so the order of `ALL_EVENTS` does not matter.
        const auto event = std::ranges::find_if(Bus::ALL_EVENTS, [&](auto prefix) { return name.starts_with(prefix); });
        if (event != Bus::ALL_EVENTS.end()) {
            handlers.push_back({*event, std::string(name.substr(event->size())), method, dialog});
        }
    }
    return handlers;
}

void deliver(const UIEventBindInfo& handler, const Node& node, const Host::PointerEvent& event) {
    const Base::Method& method = *handler.Method;
    std::vector<Base::Value> arguments;
    // Arguments are chosen by parameter type, not by position, which lets a handler declare the
    // node and the position in either order or leave them out.
    for (const Base::Method::Parameter& parameter : method.Parameters()) {
        if (*parameter.ValueType == Base::Type::Of<Host::Scenode>()) {
            arguments.emplace_back(node);
        } else if (*parameter.ValueType == Base::Type::Of<Host::Vector2>()) {
            arguments.emplace_back(event.Position);
        } else {
            Log::Warn("Unknow UI bind method paramter type: {0}, type={1}, method={2}, patamterName={3}",
                      *parameter.ValueType, method.DeclaringType(), method.Name(), parameter.Name);
            // An empty value fills the place, so that the later arguments still line up with their
            // parameters.
            arguments.emplace_back();
        }
    }
    method.Invoke(handler.Dialog.GetInstance(), arguments);
}

// Adds the relay component if the node lacks it. The event must not be "Create_": whatever is not
// matched by name here ends up as the end of a drag.
RelayedEvent& relayOf(const Node& node, std::string_view event) {
    if (event == Bus::EVENT_CLICK || event == Bus::EVENT_DOWN || event == Bus::EVENT_UP) {
        auto& relay = *OrvanExtension::GetOrNewComponent<BindPointerEventsCom>(node);
        return event == Bus::EVENT_CLICK  ? relay.OnClickEvent
               : event == Bus::EVENT_DOWN ? relay.OnDownEvent
                                          : relay.OnUpEvent;
    }
    auto& relay = *OrvanExtension::GetOrNewComponent<BindDragEventsCom>(node);
    return event == Bus::EVENT_DRAG_START ? relay.OnBeginDragEvent
           : event == Bus::EVENT_DRAG     ? relay.OnDragEvent
                                          : relay.OnEndDragEvent;
}

void bindHandler(const UIEventBindInfo& handler, const Node& node) {
    if (handler.EventName == Bus::EVENT_CREATE) {
        handler.Method->Invoke(handler.Dialog.GetInstance(), std::array{Base::Value(node)});
    } else {
        // The handler is captured by value, since the list it comes from is gone once `BindDialog`
        // returns.
        relayOf(node, handler.EventName).Add([handler](const Node& target, const Host::PointerEvent& event) {
            deliver(handler, target, event);
        });
    }
}

} // namespace

void UIEventsBindBus::BindDialog(const Base::Value& dialog, const Node& ui) {
    if (dialog.IsNull() || !ui) {
        return;
    }
    const std::vector<UIEventBindInfo> handlers = findHandlers(dialog);
    // This must come before the new pass is listed, since unbinding supersedes every listed pass
    // on the same view, and the new one would stop itself.
    UnbindDialog(ui);
    // The old screen object may have gone with its callbacks, and taken its view with it.
    if (!ui) {
        return;
    }

    const auto pass = std::make_shared<Pass>(ui);
    passes().push_back(pass);
    for (const auto& rect : ui->GetComponentsInChildren<Host::RectTransform>(true)) {
        for (const UIEventBindInfo& handler : handlers) {
            // Tested anew for each handler: the one before may have destroyed this node or bound
            // the view again. A node can match several handlers, and a handler several nodes.
            if (rect && !pass->IsSuperseded && Base::EqualsIgnoreCase(rect->Name(), handler.TargetName)) {
                bindHandler(handler, rect->GetScenode());
            }
        }
    }
}

void UIEventsBindBus::UnbindDialog(const Node& ui) {
    if (!ui) {
        return;
    }
    // Passes are stopped before the relays are cleared, so that an outer `BindDialog` adds nothing
    // to them afterwards.
    supersedePasses(ui);
    for (const auto& relay : ui->GetComponentsInChildren(Base::Type::Of<IBindEventsCom>(), true)) {
        // Clearing may release the screen object, whose destructor may destroy nodes.
        if (relay) {
            dynamic_cast<IBindEventsCom&>(*relay).Clear();
        }
    }
}

} // namespace Tech::Velk::Orvan::OGUI
