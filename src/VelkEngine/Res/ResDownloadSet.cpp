#include "VelkEngine/Res/ResDownloadSet.h"

#include "VelkEngine/Frames/FrameBus.h"
#include "VelkLite/Sys/SafeCall.h"

#include <algorithm>

namespace Tech::Velk::Orvan::Res {
namespace {

/// Starting a thousand loads in one go would drop frames. At this pace the connections are still kept busy.
constexpr std::size_t StartsPerFrame = 25;

/// Sizes come from the server. One that no file has must not overflow the sums.
std::int64_t plausible(std::int64_t size) {
    return std::clamp<std::int64_t>(size, 0, std::int64_t{1} << 40);
}

} // namespace

ResDownloadSet::ResDownloadSet(Load load, Data::ResInfoList infos, ResProgress onProgress, bool keepData)
    : load_(std::move(load)), infos_(std::move(infos)), onProgress_(std::move(onProgress)), keepData_(keepData) {
    std::erase(infos_, nullptr);
}

void ResDownloadSet::OnConstructed() {
    for (const auto& info : infos_) {
        totalSize_ += plausible(info->Size);
    }
    // One load for each id: a twin that is started frames later could find the first one ended, and fetch again.
    std::erase_if(infos_, [this](const auto& info) { return !process_.try_emplace(info->Id, 0).second; });
    startSome();
    Frames::FrameBus::Add(Base::Shared(this));
}

void ResDownloadSet::startSome() {
    const std::size_t end = std::min(started_ + StartsPerFrame, infos_.size());
    while (started_ < end) {
        loadOne(infos_[started_++]);
    }
}

Base::Task<> ResDownloadSet::loadOne(std::shared_ptr<Data::ResInfo> info) {
    const std::string id = info->Id;
    const auto onProgress = [self = Base::Shared(this), id](std::int64_t total, float rate) {
        self->process_[id] = static_cast<std::int64_t>(static_cast<float>(plausible(total)) * rate);
    };
    auto data = co_await load_(std::move(info), onProgress);
    if (keepData_) {
        result_[id] = std::move(data);
    }
    ++ended_;
}

float ResDownloadSet::OnFrame(float /*time*/) {
    startSome();
    if (ended_ == infos_.size()) {
        Sys::SafeCall::ExectueAction(onProgress_, totalSize_, 1.0F);
        done_.SetResult(std::move(result_));
        return -1;
    }
    double received = 0;
    for (const auto& [id, bytes] : process_) {
        received += static_cast<double>(bytes);
    }
    const auto rate = static_cast<float>(totalSize_ > 0 ? received / static_cast<double>(totalSize_) : 0);
    Sys::SafeCall::ExectueAction(onProgress_, totalSize_, rate);
    return 0;
}

} // namespace Tech::Velk::Orvan::Res
