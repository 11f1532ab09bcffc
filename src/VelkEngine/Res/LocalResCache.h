#pragma once

#include "Base/Turns.h"
#include "Host/Web/WebMessage.h"
#include "VelkEngine/Res/ResDownItem.h"
#include "VelkEngine/Res/ResDownloadSet.h"
#include "VelkLite/Logger/LastingFault.h"

namespace Tech::Velk::Orvan::Res {

/// Keeps downloaded resources on the device, each in a file named by its id, and hands out only bytes that match
/// their id. Make it with `Base::New`. Main thread only; hashing and writing happen on workers.
class LocalResCache : public virtual Base::Object {
public:
    /// `local` is a folder below the data folder, and `remote` the base address of the resource server.
    LocalResCache(std::string_view local, std::string_view remote);

    /// Each ends in a slash, unless it is empty.
    const std::string& Local() const { return local_; }
    const std::string& Remote() const { return remote_; }

    /// Whether there is a file for the id. Its content is not examined.
    bool HasLocalRes(const std::string& id) const;

    /// The cached bytes, or else those of a download that all callers share; a damaged file is downloaded again.
    /// While the server cannot be reached this waits. Nothing if the server refuses, or sends other bytes.
    ///
    /// While downloads cannot be kept on the disk (it is full, say), their bytes are still handed out, and each later
    /// download first waits: 1 s after the first that was not kept, doubling with each one after it, up to 60 s.
    /// That fault is logged once as an error when it begins, at debug level while it lasts, and once as info when a
    /// download is kept again.
    Base::Task<std::optional<Base::Bytes>> LoadRes(std::shared_ptr<Data::ResInfo> info,
                                                   ResProgress onProgress = nullptr);

    /// The same for a collection, with one summed progress.
    Base::Task<ResDataMap> LoadRes(Data::ResInfoList infos, ResProgress onProgress = nullptr);

    /// As `LoadRes`, without keeping the bytes in memory.
    Base::Task<> Download(Data::ResInfoList infos, ResProgress onProgress = nullptr);

    /// Deletes the resource's file if it does not match its id, and tells whether it did. The file is hashed on a
    /// worker. One that a download is replacing, before the check or during it, is left to the download.
    Base::Task<bool> DiscardIfDamaged(std::shared_ptr<Data::ResInfo> info);

private:
    Base::Task<ResDataMap> loadAll(Data::ResInfoList infos, ResProgress onProgress, bool keepData);
    Base::Task<> startLoad(std::string id, std::shared_ptr<ResDownItem> item);
    Base::Task<std::optional<Base::Bytes>> fetch(std::string id, std::shared_ptr<ResDownItem> item);
    void discard(const Data::ResInfo& info);
    /// Tells of the lasting fault of a cache that cannot keep what it downloads, and counts the downloads lost to it.
    void noteKept(const std::optional<Base::Error>& failure);

    std::string local_;
    std::string remote_;
    std::unordered_map<std::string, std::shared_ptr<ResDownItem>> downloading_;
    /// A download keeps its turn until its body is on the disk: where the network is faster than the disk, the bodies
    /// would otherwise pile up in memory.
    Base::Turns turns_{Host::MaxRequestsPerHost};
    /// Downloads in a row that could not be kept, and the fault that they tell of.
    int keepFailures_ = 0;
    LastingFault keepFault_;
};

} // namespace Tech::Velk::Orvan::Res
