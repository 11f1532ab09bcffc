#pragma once

#include "Base/Object.h"

namespace Tech::Velk::Orvan::Frames {

/// Work that `FrameBus` runs again and again.
class IOnFrame : public virtual Base::Object {
public:
    /// `time` is the unscaled seconds since the last call. Returns the least delay before the next: 0 for the next
    /// frame, or a negative number to leave the bus.
    virtual float OnFrame(float time) = 0;
};

} // namespace Tech::Velk::Orvan::Frames
