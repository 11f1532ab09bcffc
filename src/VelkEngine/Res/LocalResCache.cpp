#include "VelkEngine/Res/LocalResCache.h"

#include "Base/Strings.h"
#include "VelkEngine/Res/ResId.h"
#include "VelkEngine/Utils/ClientUtils.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/DataUtils.h"

namespace Tech::Velk::Orvan::Res {
namespace {

using Tech::Velk::Utils::DataUtils;
using Utils::ClientUtils;
using MaybeBytes = std::optional<Base::Bytes>;

ResDownloadSet::Load loaderOf(std::shared_ptr<LocalResCache> cache) {
    if (!cache) {
        throw Base::ArgumentError("A download set needs a cache");
    }
    return [cache = std::move(cache)](std::shared_ptr<Data::ResInfo> info, ResProgress progress) {
        return cache->LoadRes(std::move(info), std::move(progress));
    };
}

std::string withSlash(std::string text) {
    return text.empty() || text.ends_with('/') ? text : text + '/';
}

/// The first wait before a download while the cache cannot keep what it downloads; it doubles with each download
/// that it fails to keep, up to `MaxKeepWait`.
constexpr Base::Duration FirstKeepWait = std::chrono::seconds(1);
constexpr Base::Duration MaxKeepWait = std::chrono::seconds(60);

struct Verified {
    MaybeBytes Data;
    /// Whether the bytes were to be written; only then does `KeepFailure` tell whether the cache kept them.
    bool IsToBeKept = false;
    /// Why the bytes could not be kept, if they were to be and could not.
    std::optional<Base::Error> KeepFailure;
};

/// `data` if it is the resource `id`, in which case it is also written to `file`, if one is given.
Base::Task<Verified> verified(Base::Bytes data, std::string id, std::string file = {}) {
    return Base::RunOnWorker([data = std::move(data), id = std::move(id), file = std::move(file)]() mutable {
        if (DataUtils::Sha256(data) != id) {
            return Verified();
        }
        // A file of nothing would be taken for a lost one.
        const bool isToBeKept = !file.empty() && !data.empty();
        auto failure = isToBeKept ? ClientUtils::TryWriteFile(file, data) : std::nullopt;
        return Verified{.Data = std::move(data), .IsToBeKept = isToBeKept, .KeepFailure = std::move(failure)};
    });
}

} // namespace

LocalResCache::LocalResCache(std::string_view local, std::string_view remote)
    : local_(withSlash(Base::ReplaceAll(local, "\\", "/"))), remote_(withSlash(std::string(remote))) {}

bool LocalResCache::HasLocalRes(const std::string& id) const {
    return IsResId(id) && ClientUtils::ExistFile(local_ + id);
}

Base::Task<MaybeBytes> LocalResCache::LoadRes(std::shared_ptr<Data::ResInfo> info, ResProgress onProgress) {
    if (!info || !CheckResId(*info)) {
        co_return std::nullopt;
    }
    const std::string id = info->Id;
    if (!downloading_.contains(id) && HasLocalRes(id)) {
        MaybeBytes cached = co_await ClientUtils::LoadBytes(local_ + id);
        if (cached) {
            cached = (co_await verified(*std::move(cached), id)).Data;
            if (cached) {
                co_return cached;
            }
            // Another caller may have found the damage first, and be replacing the file by now.
            if (!downloading_.contains(id)) {
                discard(*info);
            }
        } else if (!downloading_.contains(id) && HasLocalRes(id)) {
            co_return std::nullopt;
        }
    }

    std::shared_ptr<ResDownItem>& item = downloading_[id];
    const bool isFirst = !item;
    if (isFirst) {
        item = std::make_shared<ResDownItem>(std::move(info));
    }
    auto result = item->Task(std::move(onProgress));
    if (isFirst) {
        startLoad(id, item);
    }
    co_return co_await std::move(result);
}

Base::Task<ResDataMap> LocalResCache::LoadRes(Data::ResInfoList infos, ResProgress onProgress) {
    return loadAll(std::move(infos), std::move(onProgress), true);
}

Base::Task<> LocalResCache::Download(Data::ResInfoList infos, ResProgress onProgress) {
    co_await loadAll(std::move(infos), std::move(onProgress), false);
}

Base::Task<ResDataMap> LocalResCache::loadAll(Data::ResInfoList infos, ResProgress onProgress, bool keepData) {
    return Base::New<ResDownloadSet>(loaderOf(Base::Shared(this)), std::move(infos), std::move(onProgress), keepData)
        ->Task();
}

// Defined here, where both classes are known, so that neither file needs the other's.
ResDownloadSet::ResDownloadSet(std::shared_ptr<LocalResCache> cache, Data::ResInfoList infos, ResProgress onProgress)
    : ResDownloadSet(loaderOf(std::move(cache)), std::move(infos), std::move(onProgress), true) {}

Base::Task<> LocalResCache::startLoad(std::string id, std::shared_ptr<ResDownItem> item) {
    co_await turns_.Take();
    MaybeBytes data = co_await fetch(id, item);
    turns_.Pass();
    downloading_.erase(id);
    item->SetResult(std::move(data));
}

Base::Task<MaybeBytes> LocalResCache::fetch(std::string id, std::shared_ptr<ResDownItem> item) {
    if (keepFailures_ > 0) {
        // Each download now spends the player's data for nothing that lasts.
        co_await Base::Delay(std::min(FirstKeepWait * (1 << std::min(keepFailures_ - 1, 16)), MaxKeepWait));
    }
    const std::string url = remote_ + id;
    Utils::WebRequestResult reply;
    do {
        reply = co_await Utils::WebUtils::Get(url, {}, [item](float progress) { item->SetProgress(progress); });
    } while (reply.IsNetworkError());
    if (reply.IsError()) {
        co_return std::nullopt;
    }
    Verified result = co_await verified(std::move(reply.Data), id, local_ + id);
    if (!result.Data) {
        Log::Error("Downloaded resource does not match its id, url={0}", url);
    } else if (result.IsToBeKept) {
        // What was not written tells nothing of whether the disk can keep downloads again.
        noteKept(result.KeepFailure);
    }
    co_return std::move(result.Data);
}

void LocalResCache::noteKept(const std::optional<Base::Error>& failure) {
    if (failure) {
        keepFault_.Happened(
            *failure,
            "Cannot keep downloaded resources in {0}: {1}. Each is handed out but downloaded again when "
            "asked for, with a wait from {2} s, doubling up to {3} s, while this lasts",
            local_, failure->Message(), Base::ToSeconds(FirstKeepWait), Base::ToSeconds(MaxKeepWait));
    } else {
        keepFault_.Ended("Downloaded resources are kept again in {0}, after {1} that were not", local_, keepFailures_);
    }
    keepFailures_ = failure ? keepFailures_ + 1 : 0;
}

Base::Task<bool> LocalResCache::DiscardIfDamaged(std::shared_ptr<Data::ResInfo> info) {
    const std::string id = info->Id;
    if (!HasLocalRes(id) || downloading_.contains(id)) {
        co_return false;
    }
    const bool isSound = co_await Base::RunOnWorker([file = ClientUtils::BuildPath(local_ + id), id] {
        // A file that cannot be read is as good as damaged.
        std::optional<std::string> hash;
        std::ignore = Base::Try([&] { hash = DataUtils::Sha256(file); });
        return hash == id;
    });
    // Meanwhile a download may have begun to replace the file, or another check have deleted it.
    if (isSound || downloading_.contains(id) || !HasLocalRes(id)) {
        co_return false;
    }
    discard(*info);
    co_return true;
}

void LocalResCache::discard(const Data::ResInfo& info) {
    Log::Error("Cached resource is damaged, name={0}, id={1}", info.Name, info.Id);
    ClientUtils::Delete(local_ + info.Id);
}

} // namespace Tech::Velk::Orvan::Res
