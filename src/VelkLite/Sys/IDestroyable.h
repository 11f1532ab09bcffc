#pragma once

#include "Base/Object.h"

namespace Tech::Velk::Sys {

/// An object that is destroyed at most once, and may still be referred to after that.
class IDestroyable : public virtual Base::Object {
public:
    virtual void Destroy() = 0;
    virtual bool IsDestroyed() const = 0;
};

} // namespace Tech::Velk::Sys
