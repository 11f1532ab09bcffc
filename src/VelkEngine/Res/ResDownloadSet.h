#pragma once

#include "Base/Task.h"
#include "VelkEngine/Frames/IOnFrame.h"
#include "VelkEngine/Res/ResProgress.h"
#include "VelkLite/Data/ResInfo.h"

#include <optional>
#include <unordered_map>

namespace Tech::Velk::Orvan::Res {

class LocalResCache;

/// The bytes of resources by id; nothing for one that failed.
using ResDataMap = std::unordered_map<std::string, std::optional<Base::Bytes>>;

/// Loads a collection of resources side by side, and reports their summed progress in every frame until all have ended.
/// It starts when it is made with `Base::New`. A script calls the list of records `ResInfoList`, since `Data` is the
/// application's own namespace there:
///
///     const ResInfoList infos = ResBus::Unsolved(names);
///     const ResDataMap bytes = co_await Base::New<ResDownloadSet>(cache, infos, onProgress)->Task();
class ResDownloadSet : public Frames::IOnFrame, Base::MadeByNew {
public:
    using Load = std::function<Base::Task<std::optional<Base::Bytes>>(std::shared_ptr<Data::ResInfo>, ResProgress)>;

    /// Loads each record with `cache->LoadRes`, and keeps the bytes. Throws `Base::ArgumentError` without a cache.
    ResDownloadSet(std::shared_ptr<LocalResCache> cache, Data::ResInfoList infos, ResProgress onProgress = nullptr);

    /// Loads each record with `load`. Without `keepData` the bytes are dropped as they arrive, and the result is empty.
    ResDownloadSet(Load load, Data::ResInfoList infos, ResProgress onProgress, bool keepData);

    /// Take it before the set has completed, which is in the next frame at the earliest.
    Base::Task<ResDataMap> Task() const { return done_.GetTask(); }

    float OnFrame(float time) override;

protected:
    void OnConstructed() override;

private:
    void startSome();
    Base::Task<> loadOne(std::shared_ptr<Data::ResInfo> info);

    Load load_;
    Data::ResInfoList infos_;
    KeptResProgress onProgress_;
    bool keepData_;
    std::int64_t totalSize_ = 0;
    /// The bytes received so far, by id.
    std::unordered_map<std::string, std::int64_t> process_;
    std::size_t started_ = 0;
    std::size_t ended_ = 0;
    ResDataMap result_;
    Base::TaskSource<ResDataMap> done_;
};

} // namespace Tech::Velk::Orvan::Res
