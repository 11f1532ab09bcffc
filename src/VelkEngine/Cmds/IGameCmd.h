#pragma once

#include "VelkEngine/Core/ObjectKey.h"

namespace Tech::Velk::Orvan::Cmds {

using Core::ObjectKey;

/// Work that waits for its turn on a target, and may span many frames: see `GameCmdBus`.
class IGameCmd : public virtual Base::Object {
public:
    /// The object whose channel the command joins. Return a `Host::Ref`, a `shared_ptr` or `this`.
    virtual ObjectKey Target() const = 0;

    virtual void Execute() = 0;

    /// Asked right after `Execute`, and then every frame until it is true.
    virtual bool IsEnd() = 0;
};

} // namespace Tech::Velk::Orvan::Cmds
