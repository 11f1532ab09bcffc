#pragma once

#include "Base/Delegate.h"

#include <cstdint>
#include <functional>

namespace Tech::Velk::Orvan::Res {

/// Is told the size of what is being loaded, in bytes, and how much of it has arrived, from 0 to 1. May be empty.
/// Its failure is logged and does not disturb the load.
using ResProgress = std::function<void(std::int64_t totalSize, float rate)>;

/// How a loader keeps a `ResProgress` that it calls again and again: the copies of a delegate share one callable, so
/// the guard may hold a copy for each call while a callback that keeps state keeps it from call to call.
using KeptResProgress = Base::Delegate<void(std::int64_t totalSize, float rate)>;

} // namespace Tech::Velk::Orvan::Res
