#pragma once

#include "Base/Delegate.h"
#include "Host/Scene/Math.h"

// What the recognisers share. Not for scripts.
namespace Tech::Velk::Orvan::InputEvent::Detail {

/// In practice, any movement at all.
inline bool HasMoved(Host::Vector2 from, Host::Vector2 to) {
    return glm::dot(to - from, to - from) >= 9.9999994e-11F;
}

/// Calls `callback`, unguarded, if it is set. It is taken by value because it may replace itself.
template <class... Args>
void Notify(Base::Delegate<void(Args...)> callback, Args... args) {
    if (callback) {
        callback(args...);
    }
}

} // namespace Tech::Velk::Orvan::InputEvent::Detail
