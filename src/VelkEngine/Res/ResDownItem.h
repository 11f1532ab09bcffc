#pragma once

#include "Base/Task.h"
#include "VelkEngine/Res/ResProgress.h"
#include "VelkLite/Data/ResInfo.h"

#include <optional>

namespace Tech::Velk::Orvan::Res {

/// One download in flight, and those who wait for it. Main thread only.
class ResDownItem {
public:
    explicit ResDownItem(std::shared_ptr<Data::ResInfo> info) : info_(std::move(info)) {}

    /// Joins the download. Only before `SetResult`.
    Base::Task<std::optional<Base::Bytes>> Task(ResProgress onProgress);

    void SetProgress(float progress);

    /// Reports the rate 1, and then gives every waiter `data`.
    void SetResult(std::optional<Base::Bytes> data);

private:
    std::shared_ptr<Data::ResInfo> info_;
    std::vector<KeptResProgress> onProgress_;
    Base::TaskSource<std::optional<Base::Bytes>> result_;
};

} // namespace Tech::Velk::Orvan::Res
