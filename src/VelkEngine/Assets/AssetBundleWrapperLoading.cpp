// How a bundle is opened, after its dependencies.
#include "VelkEngine/Assets/AssetBundleWrapper.h"
#include "VelkEngine/Assets/BundleRegistry.h"
#include "VelkEngine/Res/ResBus.h"
#include "VelkLite/Logger/Log.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace Tech::Velk::Orvan::Assets {

using Res::ResBus;

void AssetBundleWrapper::load() {
    if (bundle_) {
        return;
    }
    const BundleRegistry& registry = BundleRegistry::Instance();
    Attempt attempt;
    attempt.Failure = Base::Try([&] {
        checkForCycle();
        for (const std::string& name : deps_) {
            if (const auto dependency = registry.Require(name)) {
                attempt.DepRefs.push_back(dependency->GetRef("[AB]" + name_));
            }
        }
        attempt.File = registry.FileOf(name_);
        if (attempt.File.empty()) {
            attempt.File = ResBus::AssetBundlePath(name_);
        }
        open(attempt);
    });
    if (attempt.Failure) {
        // Not awaited: this load cannot wait for the hash, but the next one finds the damaged file gone.
        discardDamagedFile();
    }
    finish(attempt);
}

Base::Task<> AssetBundleWrapper::loadAsync() {
    if (const std::optional<Base::Task<>> check = spoilCheck_) {
        co_await *check;
    }
    while (asyncLoadLock_) {
        co_await Base::Delay(std::chrono::milliseconds(100));
    }
    if (bundle_) {
        co_return;
    }
    asyncLoadLock_ = true;
    Attempt attempt;
    attempt.Failure = co_await Base::TryAwait(fetchAndOpen(&attempt));
    asyncLoadLock_ = false;
    finish(attempt);
}

Base::Task<> AssetBundleWrapper::fetchAndOpen(Attempt* attempt) {
    const BundleRegistry& registry = BundleRegistry::Instance();
    checkForCycle();
    for (const std::string& name : deps_) {
        if (const auto dependency = registry.Require(name)) {
            attempt->DepRefs.push_back(co_await dependency->GetRefAsync("[AB]" + name_));
        }
    }
    attempt->File = registry.FileOf(name_);
    if (attempt->File.empty()) {
        attempt->File = co_await ResBus::AssetBundlePathAsync(name_);
        const auto error = Base::Try([&] { open(*attempt); });
        if (!error) {
            co_return;
        }
        if (!co_await discardDamagedFile()) {
            throw Base::Error(*error);
        }
        attempt->File = co_await ResBus::AssetBundlePathAsync(name_);
    }
    open(*attempt);
}

/// Looks at the description alone, before anything is opened, so that loads which would wait for each other never
/// begin.
void AssetBundleWrapper::checkForCycle() const {
    const auto& bundles = BundleRegistry::Instance().AssetBundles;
    std::unordered_map<const AssetBundleWrapper*, bool> isOnPath;
    const auto visit = [&](const auto& recurse, const AssetBundleWrapper& bundle) -> void {
        if (const auto [seen, isNew] = isOnPath.try_emplace(&bundle, true); !isNew) {
            if (seen->second) {
                Log::Error("AssetBundle depends on itself : {0}", bundle.name_);
                throw Base::FormatError("The dependencies form a cycle");
            }
            return;
        }
        for (const std::string& name : bundle.deps_) {
            if (const auto found = bundles.find(BundleRegistry::NormalName(name)); found != bundles.end()) {
                recurse(recurse, *found->second);
            }
        }
        isOnPath[&bundle] = false;
    };
    visit(visit, *this);
}

void AssetBundleWrapper::open(Attempt& attempt) {
    // A synchronous load may have come first while this one was waiting.
    if (bundle_ || attempt.File.empty()) {
        return;
    }
    const std::weak_ptr self = Base::Shared(this);
    bundle_ = Host::AssetBundle::Open(attempt.File, [self](std::string_view name, const Base::Type& type) {
        const auto wrapper = self.lock();
        return wrapper ? wrapper->findInDependencies(name, type) : nullptr;
    });
    depRefs_ = std::exchange(attempt.DepRefs, {});
    isFileSound_ = false;
}

/// Hashes as downloads are hashed, on a worker, since a bundle's file may be large.
Base::Task<bool> AssetBundleWrapper::discardDamagedFile() {
    if (isFileSound_ || !BundleRegistry::Instance().FileOf(name_).empty()) {
        co_return false;
    }
    const std::shared_ptr<Host::AssetBundle> checked = bundle_;
    const bool isDiscarded = co_await ResBus::DiscardDamagedBundle(name_);
    isFileSound_ = !isDiscarded && checked && checked == bundle_;
    co_return isDiscarded;
}

void AssetBundleWrapper::finish(const Attempt& attempt) const {
    for (const auto& hold : attempt.DepRefs) {
        hold->Dispose();
    }
    if (attempt.Failure) {
        Log::Error(*attempt.Failure, "Load AssetBundle fail, name={0}, filename={1}", name_, attempt.File);
    } else if (!bundle_) {
        Log::Error("Load AssetBundle fail, name={0}, filename={1}", name_, attempt.File);
    }
}

/// For an asset that could not be made. Damage inside an entry shows only then, and may lie in a dependency; or a
/// dependency may have failed to open. Neither mends while the bundles stay open, and every new try keeps them so.
Base::Task<> AssetBundleWrapper::closeIfSpoiled() {
    const auto bundles = withDependencies();
    bool isSpoiled = false;
    for (const auto& wrapper : bundles) {
        // Each file is hashed, whatever the others gave: each may be damaged, and would else stay so.
        const bool isMissing = !wrapper->bundle_;
        isSpoiled = co_await wrapper->discardDamagedFile() || isMissing || isSpoiled;
    }
    for (const auto& wrapper : bundles) {
        if (isSpoiled && wrapper->isIdle()) {
            wrapper->unload();
        }
    }
}

/// This bundle and all that it holds, directly or not: each once, and before those that it holds.
std::vector<std::shared_ptr<AssetBundleWrapper>> AssetBundleWrapper::withDependencies() {
    std::vector<std::shared_ptr<AssetBundleWrapper>> bundles;
    std::unordered_set<const AssetBundleWrapper*> seen;
    const auto visit = [&](const auto& recurse, const std::shared_ptr<AssetBundleWrapper>& wrapper) -> void {
        if (seen.insert(wrapper.get()).second) {
            for (const auto& hold : wrapper->depRefs_) {
                recurse(recurse, hold->Target());
            }
            bundles.push_back(wrapper);
        }
    };
    visit(visit, Base::Shared(this));
    std::ranges::reverse(bundles);
    return bundles;
}

Host::Ref<Host::Object> AssetBundleWrapper::findInDependencies(std::string_view name, const Base::Type& type) {
    for (const auto& wrapper : withDependencies()) {
        const bool canBeAsked = wrapper.get() != this && wrapper->bundle_;
        if (auto asset = canBeAsked ? wrapper->bundle_->Load(name, type) : nullptr) {
            return asset;
        }
    }
    return nullptr;
}

} // namespace Tech::Velk::Orvan::Assets
