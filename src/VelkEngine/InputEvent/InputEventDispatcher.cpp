/*
 * Wires one manager's recognisers to `MsgBus`, so that each gesture goes out as a named message.
 * The first call of `IEM` builds and starts the manager, and later calls return the same one. From
 * then on the pre-frame beat drives the recognisers, whose callbacks send the messages.
 */
#include "VelkEngine/InputEvent/InputEventDispatcher.h"

#include "Base/Immortal.h"
#include "Host/Device/Device.h"
#include "VelkEngine/InputEvent/DeviceEvents.h"
#include "VelkEngine/InputEvent/SinglePointEvent.h"
#include "VelkEngine/InputEvent/TouchEvents.h"
#include "VelkLite/Msg/MsgBus.h"

namespace Tech::Velk::Orvan::InputEvent {
namespace {

using Dispatcher = InputEventDispatcher;
using Msg::MsgBus;

// The callback keeps the pointer and not a copy of the text, so `name` must outlive it, as the
// string constants do.
PointCallback sender(const char* name) {
    return [name](Host::Vector2 pos) { MsgBus::SendMsg(name, Dispatcher::KEY_ScreenPos, pos); };
}

std::shared_ptr<InputEventManager> wiredManager() {
    auto manager = Base::New<InputEventManager>();

    // The order of these requests is the order in which the recognisers beat, so the finger's come
    // first within a frame.
    const auto finger = manager->GetOrNewEvent<SinglePointEvent>();
    finger->OnPointDown = sender(Dispatcher::MSG_PointDown);
    finger->OnPointUp = sender(Dispatcher::MSG_PointUp);
    finger->OnDragStart = sender(Dispatcher::MSG_DragStart);
    finger->OnDrag = sender(Dispatcher::MSG_Drag);
    finger->OnDragEnd = sender(Dispatcher::MSG_DragEnd);
    finger->OnClick = sender(Dispatcher::MSG_Click);
    finger->OnLongPress = sender(Dispatcher::MSG_LongPress);

    manager->GetOrNewEvent<ScaleEvent>()->OnScale = [](float change) {
        // On a screen 1000 pixels high the unit is 50 pixels, so a change of 100 sends 2. The
        // height is read for each message.
        MsgBus::SendMsg(Dispatcher::MSG_Scale, "value", change / (static_cast<float>(Host::Screen::Height()) / 20));
    };
    manager->GetOrNewEvent<DoubleClickEvent>()->OnDoubleClick = sender(Dispatcher::MSG_DoubleClick);
    manager->GetOrNewEvent<EscapeEvent>()->OnEscape = [] { MsgBus::SendMsg(Dispatcher::MSG_Escape); };
    return manager;
}

} // namespace

std::shared_ptr<InputEventManager> InputEventDispatcher::IEM() {
    // Wired once only: after a `Clear` on this manager, `IEM` does not bring the recognisers back.
    static Base::Immortal<std::shared_ptr<InputEventManager>> manager(wiredManager());
    return *manager;
}

} // namespace Tech::Velk::Orvan::InputEvent
