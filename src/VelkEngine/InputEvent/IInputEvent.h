#pragma once

#include "Base/Delegate.h"
#include "Base/Object.h"
#include "Host/Scene/Math.h"

namespace Tech::Velk::Orvan::InputEvent {

/// Recognises a gesture in the input and reports it through its callbacks, any of which may be unset. Positions are
/// screen pixels, and times real seconds.
class IInputEvent : public virtual Base::Object {
public:
    /// Called once a frame by an `InputEventManager`.
    virtual void Beat() = 0;
};

using PointCallback = Base::Delegate<void(Host::Vector2)>;

} // namespace Tech::Velk::Orvan::InputEvent
