#pragma once

#include "Base/Object.h"

namespace Tech::Velk::Orvan::Core {

/// A service that starts with the engine. To be found, the class has a `DESCRIBE_TYPE` and a constructor without
/// arguments, and lives in a library whose name begins with "plugin", or in the application's own.
class IGamePlugin : public virtual Base::Object {
public:
    /// Called once, after every plug-in has been created.
    virtual void InitPlugin() = 0;
};

} // namespace Tech::Velk::Orvan::Core
