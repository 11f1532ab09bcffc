#pragma once

#include "Base/Task.h"
#include "Host/Web/Body.h"
#include "Host/Web/WebMessage.h"

#include <atomic>

namespace Host::Detail {

/// Runs an HTTP exchange on the one thread that serves them all, which starts at first use and is joined when the
/// main loop shuts down. `progress` and `body` must last until the task is done; a successful response leaves its
/// body in `body`, and has no `Data`. Main thread only.
Base::Task<WebResponse> RunOnTransferThread(WebQuery query, std::atomic<float>& progress, Body& body);

} // namespace Host::Detail
