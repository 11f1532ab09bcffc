#pragma once

#include "Base/Delegate.h"
#include "Host/Scene/Component.h"
#include "VelkLite/Msg/MsgData.h"

namespace Tech::Velk::Orvan::InputEvent {

/// A place on a scene object for the callbacks of a script's own input routing. The framework never calls them.
class InputEventHandler : public Host::Component {
public:
    Base::Delegate<bool(Msg::MsgData*)> OnClick;
    Base::Delegate<bool(Msg::MsgData*)> OnPointDown;
    Base::Delegate<bool(Msg::MsgData*)> OnDoubleClick;
    Base::Delegate<bool(Msg::MsgData*)> OnDragStart;

    Base::Delegate<void(Msg::MsgData*)> OnPointMove;
    Base::Delegate<void(Msg::MsgData*)> OnPointUp;
    Base::Delegate<void(Msg::MsgData*)> OnLongPress;
    Base::Delegate<void(Msg::MsgData*)> OnDrag;
    Base::Delegate<void(Msg::MsgData*)> OnDragEnd;
};

} // namespace Tech::Velk::Orvan::InputEvent
