/*
 * Finds resources by name or info, first among the files shipped with the game and then in the
 * local cache, which downloads what it lacks. One State serves every call; Init fills it and is to
 * be awaited first. Before that, the calls that go through initialized throw, while loading by
 * name gives nothing and logs an error. Bundle names are normalized before the lookup, and other
 * names are taken as given.
 */
#include "VelkEngine/Res/ResBus.h"

#include "Base/Immortal.h"
#include "VelkEngine/Res/LocalResCache.h"
#include "VelkEngine/Res/ResId.h"
#include "VelkEngine/Utils/ClientUtils.h"
#include "VelkEngine/Utils/StreamingUtils.h"
#include "VelkLite/Sys/SafeCall.h"

#include <unordered_set>

namespace Tech::Velk::Orvan::Res {
namespace {

using Data::ResInfo;
using Data::ResInfoList;
using Utils::StreamingUtils;
using MaybeBytes = std::optional<Base::Bytes>;

struct State {
    std::shared_ptr<Data::ResInfoSet> InfoSet;
    std::shared_ptr<LocalResCache> Cache;
    std::unordered_set<std::string> StreamingAssets;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

State& initialized() {
    // Init sets InfoSet and Cache without waiting in between, so a set InfoSet stands for both.
    if (!state().InfoSet) {
        throw Base::StateError("Please initialize InfoSet");
    }
    return state();
}

bool isShipped(const ResInfo& info) {
    // The shipped list is read without checks, so a line that is not a resource id must not count
    // here.
    return state().StreamingAssets.contains(info.Id) && IsResId(info.Id);
}

std::string shippedFile(const ResInfo& info) {
    return info.Id + std::string(ResBus::STREAMING_RES_EXT);
}

std::shared_ptr<ResInfo> findResource(const std::string& name) {
    auto info = initialized().InfoSet->Get(name);
    if (!info) {
        Log::Error("Cannot find resource info: {0}", name);
    }
    return info;
}

std::string bundleResName(std::string_view name) {
    // Lower-casing comes before the extension test, and an extension that is already there is not
    // added twice.
    std::string resName = Base::ToLower(name);
    return resName.ends_with(Data::BundleExtension) ? resName : resName.append(Data::BundleExtension);
}

std::shared_ptr<ResInfo> findBundle(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    const std::string resName = bundleResName(name);
    auto info = initialized().InfoSet->Get(resName);
    if (!info) {
        Log::Error("Cannot find ResInfo: {0}", resName);
    }
    return info && CheckResId(*info) ? info : nullptr;
}

std::string localPath(const ResInfo& info) {
    if (isShipped(info)) {
        return StreamingUtils::StreamingURL(shippedFile(info));
    }
    const LocalResCache& cache = *state().Cache;
    return cache.HasLocalRes(info.Id) ? Utils::ClientUtils::BuildPath(cache.Local() + info.Id) : std::string();
}

} // namespace

Base::Task<> ResBus::Init(std::string resJson, std::string local, std::string remote) {
    State& bus = state();
    bus.InfoSet = std::make_shared<Data::ResInfoSet>(resJson);
    bus.Cache = Base::New<LocalResCache>(local, remote);
    // Until the list is read nothing counts as shipped, so a caller that does not wait for Init
    // may download what the game already has.
    if (const auto list = co_await StreamingUtils::LoadText("list"); list && !list->empty()) {
        for (const std::string& line : Base::Split(*list, '\n')) {
            bus.StreamingAssets.emplace(Base::Trim(line));
        }
    }
    Log::Info("Complete initialization ResBus, infos={0}, streaming={1}", bus.InfoSet->Count(),
              bus.StreamingAssets.size());
}

std::shared_ptr<Data::ResInfoSet> ResBus::InfoSet() {
    return state().InfoSet;
}

Base::Task<MaybeBytes> ResBus::Load(std::string resName, ResProgress onProgress) {
    // Tested here because findResource would throw, while a load is to give nothing.
    if (!state().InfoSet) {
        Log::Error("Please initialize InfoSet");
        co_return std::nullopt;
    }
    co_return co_await Load(findResource(resName), std::move(onProgress));
}

Base::Task<MaybeBytes> ResBus::Load(std::shared_ptr<ResInfo> info, ResProgress onProgress) {
    if (!info) {
        co_return std::nullopt;
    }
    if (isShipped(*info)) {
        MaybeBytes data = co_await StreamingUtils::LoadBytes(shippedFile(*info));
        Sys::SafeCall::ExectueAction(onProgress, info->Size, 1.0F);
        co_return data;
    }
    if (!state().Cache) {
        Log::Error("Load resoruce fail, name={0}, id={1}", info->Name, info->Id);
        co_return std::nullopt;
    }
    co_return co_await state().Cache->LoadRes(std::move(info), std::move(onProgress));
}

Base::Task<> ResBus::Download(std::vector<std::string> names, ResProgress onProgress) {
    co_await Download(initialized().InfoSet->FindWithName(names), std::move(onProgress));
}

Base::Task<> ResBus::Download(ResInfoList infos, ResProgress onProgress) {
    // Only what is not yet on the device goes to the cache, so the summed progress covers just
    // that: with two of five files present, it runs over three.
    co_await initialized().Cache->Download(Unsolved(infos), std::move(onProgress));
}

Base::Task<> ResBus::Download(std::string name, ResProgress onProgress) {
    if (auto info = Unsolved(name)) {
        co_await Download(std::move(info), std::move(onProgress));
    }
}

Base::Task<> ResBus::Download(std::shared_ptr<ResInfo> info, ResProgress onProgress) {
    if (!IsSolved(info)) {
        co_await initialized().Cache->LoadRes(std::move(info), std::move(onProgress));
    }
}

ResInfoList ResBus::Unsolved(const std::vector<std::string>& names) {
    return Unsolved(initialized().InfoSet->FindWithName(names));
}

ResInfoList ResBus::Unsolved(const ResInfoList& infos) {
    ResInfoList unsolved = infos;
    std::erase_if(unsolved, [](const auto& info) { return !info || IsSolved(info); });
    return unsolved;
}

std::shared_ptr<ResInfo> ResBus::Unsolved(const std::string& name) {
    // Null comes back for an unknown name, for a resource that is already there, and before Init,
    // so a caller has just one case to skip.
    const auto info = state().InfoSet ? findResource(name) : nullptr;
    return IsSolved(info) ? nullptr : info;
}

// A cached file counts by its presence alone, so a damaged one stays solved until it is deleted.
bool ResBus::IsSolved(const std::shared_ptr<ResInfo>& info) {
    return info && (isShipped(*info) || (state().Cache && state().Cache->HasLocalRes(info->Id)));
}

std::string ResBus::AssetBundlePath(std::string_view name) {
    const auto info = findBundle(name);
    return info ? localPath(*info) : std::string();
}

Base::Task<std::string> ResBus::AssetBundlePathAsync(std::string name) {
    const auto info = findBundle(name);
    if (!info) {
        co_return std::string();
    }
    co_await Download(info);
    // Empty if the download failed, or if its bytes could not be written to the disk, since only a
    // file has a path.
    co_return localPath(*info);
}

Base::Task<bool> ResBus::DiscardDamagedBundle(std::string name) {
    const auto info = state().InfoSet ? state().InfoSet->Get(bundleResName(name)) : nullptr;
    // A share of its own keeps this cache alive during the check, even if Init puts another in its
    // place.
    const std::shared_ptr<LocalResCache> cache = state().Cache;
    if (!info || !cache || isShipped(*info)) {
        co_return false;
    }
    co_return co_await cache->DiscardIfDamaged(info);
}

} // namespace Tech::Velk::Orvan::Res
