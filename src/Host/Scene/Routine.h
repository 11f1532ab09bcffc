#pragma once

#include "Base/Object.h"
#include "Host/Scene/AsyncOperation.h"

#include <variant>

namespace Host {

/// What a routine asks for after a step.
namespace Wait {

struct Done {};
struct NextFrame {};

/// Of scaled game time.
struct Seconds {
    float Amount = 0;
};

struct For {
    std::shared_ptr<AsyncOperation> Operation;
};

using Any = std::variant<Done, NextFrame, Seconds, For>;

} // namespace Wait

/// Work that a component runs in steps: see `Component::StartRoutine`. A step that fails is reported and ends it.
class IRoutine : public virtual Base::Object {
public:
    virtual Wait::Any Step() = 0;
};

/// Names a running routine. 0 is none.
using RoutineHandle = Base::Identity;

} // namespace Host
