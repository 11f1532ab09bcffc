#pragma once

#include "Base/Task.h"
#include "Host/Web/WebMessage.h"

#include <atomic>

namespace Host::Detail {

/// Runs an HTTP exchange on the one thread that serves them all, which starts at first use and is joined when the
/// main loop shuts down. `progress` must last until the task is done. Main thread only.
Base::Task<WebResponse> RunOnTransferThread(WebQuery query, std::atomic<float>& progress);

} // namespace Host::Detail
