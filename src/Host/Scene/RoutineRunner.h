#pragma once

#include "Host/Scene/Component.h"

namespace Host {

/// Steps the routines of all components. Internal to the host.
class RoutineRunner {
public:
    RoutineRunner() = delete;

    static RoutineHandle Start(Ref<Component> owner, std::shared_ptr<IRoutine> routine);
    static void Stop(const Ref<Component>& owner, RoutineHandle handle);

    /// Steps those whose wait is over, in the order in which they were started, and each at most once a frame.
    static void StepAll();
    static void DropAll();
};

} // namespace Host
