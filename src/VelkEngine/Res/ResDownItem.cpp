/*
 * Lets several callers share one download: each may join with a callback of its own, and one task
 * source completes them together.
 */
#include "VelkEngine/Res/ResDownItem.h"

#include "VelkLite/Sys/SafeCall.h"

namespace Tech::Velk::Orvan::Res {

Base::Task<std::optional<Base::Bytes>> ResDownItem::Task(ResProgress onProgress) {
    if (onProgress) {
        onProgress_.push_back(std::move(onProgress));
    }
    return result_.GetTask();
}

void ResDownItem::SetProgress(float progress) {
    // A copy, because a callback may join the download.
    for (const KeptResProgress& callback : std::vector(onProgress_)) {
        Sys::SafeCall::ExectueAction(callback, info_->Size, progress, info_->Name);
    }
}

void ResDownItem::SetResult(std::optional<Base::Bytes> data) {
    // The last progress comes first, so the callbacks are told 1 before the waiters get the data.
    SetProgress(1);
    result_.SetResult(std::move(data));
}

} // namespace Tech::Velk::Orvan::Res
