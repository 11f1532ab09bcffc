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

/// `data` if it is the resource `id`, in which case it is also written to `file`, if one is given.
Base::Task<MaybeBytes> verified(Base::Bytes data, std::string id, std::string file = {}) {
    return Base::RunOnWorker([data = std::move(data), id = std::move(id), file = std::move(file)]() mutable {
        if (DataUtils::Sha256(data) != id) {
            return MaybeBytes();
        }
        if (!file.empty()) {
            ClientUtils::WriteFile(file, data);
        }
        return MaybeBytes(std::move(data));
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
            cached = co_await verified(*std::move(cached), id);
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
    const std::string url = remote_ + id;
    Utils::WebRequestResult reply;
    do {
        reply = co_await Utils::WebUtils::Get(url, {}, [item](float progress) { item->SetProgress(progress); });
    } while (reply.IsNetworkError());
    if (reply.IsError()) {
        co_return std::nullopt;
    }
    MaybeBytes data = co_await verified(std::move(reply.Data), id, local_ + id);
    if (!data) {
        Log::Error("Downloaded resource does not match its id, url={0}", url);
    }
    co_return data;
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
