#include "VelkEngine/Net/WebRequestDaemon.h"

#include "VelkLite/Sys/SafeCall.h"

namespace Tech::Velk::Orvan::Net {

float WebRequestDaemon::OnFrame(float /*time*/) {
    const float progress = request_ && !request_->IsDone() ? request_->Progress() : 1;
    if (progress > lastProgress_) {
        lastProgress_ = progress;
        Velk::Sys::SafeCall::ExectueAction(onProgress_, progress);
    }
    return progress < 1 ? 0 : -1;
}

} // namespace Tech::Velk::Orvan::Net
