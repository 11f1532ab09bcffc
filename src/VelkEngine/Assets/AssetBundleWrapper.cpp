// Tokens, holds and the closing timer. Opening is in AssetBundleWrapperLoading.cpp.
#include "VelkEngine/Assets/AssetBundleWrapper.h"

#include "Host/Scene/Scene.h"
#include "VelkEngine/Frames/FrameBus.h"
#include "VelkLite/Logger/Log.h"

#include <algorithm>

namespace Tech::Velk::Orvan::Assets {
namespace {

/// Long enough that a screen which is opened again finds its bundle still open.
constexpr std::chrono::seconds IdleTime(10);

/// A scene's placeholder has no asset object.
const Base::Type& typeOf(const AssetInstance& instance) {
    // Identity 0 marks the placeholder that getAsset keeps for a scene, so its reference is not
    // followed to get a type.
    const bool isPlaceholder = instance.Asset().GetIdentity() == 0;
    return isPlaceholder ? Base::Type::Of<Host::SceneAsset>() : instance.Asset()->GetType();
}

bool isDestroyed(const AssetInstance& instance) {
    // The reference of a destroyed object tests false but keeps its nonzero identity, which tells
    // it from a scene's placeholder.
    return instance.Asset().GetIdentity() != 0 && !instance.Asset();
}

bool checkName(const std::string& name) {
    if (name.empty()) {
        Log::Error("Asset name is empty");
    }
    return !name.empty();
}

} // namespace

void AssetBundleRef::Dispose() {
    if (const auto error = Base::Try([this] { onDispose_(*this); })) {
        Log::Error(*error, "Dispose AssetBundleRef {0} error : {1}", target_ ? target_->Name() : "", error->Message());
    }
}

AssetBundleWrapper::AssetBundleWrapper(std::string name, std::vector<std::string> deps)
    : name_(std::move(name)), deps_(std::move(deps)) {}

std::shared_ptr<AssetBundleRef> AssetBundleWrapper::GetRef(std::string owner) {
    // A failed opening is logged inside load and not thrown, so a hold comes back even if the
    // bundle stays closed. closeIfSpoiled later counts such a dependency as missing.
    load();
    return newRef(std::move(owner));
}

Base::Task<std::shared_ptr<AssetBundleRef>> AssetBundleWrapper::GetRefAsync(std::string owner) {
    co_await loadAsync();
    co_return newRef(std::move(owner));
}

std::shared_ptr<AssetBundleRef> AssetBundleWrapper::newRef(std::string owner) {
    // The raw this is enough here, because the hold's target_ owns the wrapper for as long as the
    // hold exists.
    auto hold = Base::New<AssetBundleRef>(owner, Base::Shared(this), [this](const AssetBundleRef& gone) {
        // Only the first Dispose finds the identity, so disposing again does not restart the idle
        // time.
        if (refs_.erase(gone.GetIdentity()) > 0) {
            checkUnload();
        }
    });
    refs_.emplace(hold->GetIdentity(), std::move(owner));
    return hold;
}

std::shared_ptr<AssetRef> AssetBundleWrapper::GetAsset(const std::string& name, const Base::Type* assetType,
                                                       bool orOtherType) {
    if (!checkName(name)) {
        return nullptr;
    }
    load();
    return getAsset(name, assetType, orOtherType);
}

Base::Task<std::shared_ptr<AssetRef>> AssetBundleWrapper::GetAssetAsync(std::string name, const Base::Type* assetType,
                                                                        bool orOtherType) {
    if (!checkName(name)) {
        co_return nullptr;
    }
    co_await loadAsync();
    co_return getAsset(name, assetType, orOtherType);
}

std::shared_ptr<AssetRef> AssetBundleWrapper::getAsset(const std::string& name, const Base::Type* assetType,
                                                       bool orOtherType) {
    if (!bundle_) {
        return nullptr;
    }
    const Base::Type& wanted = assetType ? *assetType : Base::Type::Of<Host::Object>();
    // Comes before the lookup, so that a destroyed asset is taken out of the bundle afresh and not
    // handed out again. If this leaves the bundle idle for a moment, OnFrame drops the timer once
    // a new instance is kept.
    disposeDestroyed(name);
    if (const auto instance = cached(name, wanted)) {
        return instance->NewRef();
    }
    if (wanted == Base::Type::Of<Host::SceneAsset>()) {
        return keep(name, nullptr); // A scene is opened by name, through the engine's scene loading.
    }
    const auto asset = takeOut(name, wanted, orOtherType);
    if (!asset) {
        checkUnload(); // The bundle may have been opened for this request alone.
        return nullptr;
    }
    // One given in the stead of the type asked for may be held already.
    const auto instance = cached(name, asset->GetType());
    // With orOtherType, a template asked for and only a sprite under the name, the first lookup
    // misses, takeOut gives the sprite, and this lookup finds the instance already held, so its
    // tokens stay in one count.
    return instance ? instance->NewRef() : keep(name, asset);
}

std::shared_ptr<AssetInstance> AssetBundleWrapper::cached(const std::string& name, const Base::Type& type) const {
    // Entries of one name keep their order of insertion, so when several match the type, the one
    // taken out first wins.
    const auto [first, last] = instances_.equal_range(name);
    const auto found = std::find_if(first, last, [&](const auto& entry) { return typeOf(*entry.second).IsA(type); });
    return found == last ? nullptr : found->second;
}

std::shared_ptr<AssetRef> AssetBundleWrapper::keep(const std::string& name, Host::Ref<Host::Object> asset) {
    // The callback owns the wrapper and instances_ owns the instance. This ring keeps both alive
    // until AssetInstance::Dispose empties the callback.
    const auto instance =
        Base::New<AssetInstance>(name, std::move(asset), [self = Base::Shared(this)](const AssetInstance& gone) {
            std::erase_if(self->instances_, [&](const auto& entry) { return entry.second.get() == &gone; });
            self->checkUnload();
        });
    instances_.emplace(name, instance);
    return instance->NewRef();
}

/// Someone has destroyed their assets. Their tokens no longer keep the bundle open.
void AssetBundleWrapper::disposeDestroyed(const std::string& name) {
    // Collected first, because each Dispose erases its entry from instances_ and would invalidate
    // the iterator of a loop over it.
    std::vector<std::shared_ptr<AssetInstance>> destroyed;
    const auto [first, last] = instances_.equal_range(name);
    for (auto entry = first; entry != last; ++entry) {
        if (isDestroyed(*entry->second)) {
            destroyed.push_back(entry->second);
        }
    }
    for (const auto& instance : destroyed) {
        instance->Dispose();
    }
}

Host::Ref<Host::Object> AssetBundleWrapper::takeOut(const std::string& name, const Base::Type& type, bool orOtherType) {
    Host::Ref<Host::Object> asset;
    const auto takeAsset = [&] {
        asset = bundle_->Load(name, type);
        if (!asset && orOtherType) {
            asset = bundle_->Load(name, Base::Type::Of<Host::Object>());
        }
    };
    if (const auto error = Base::Try(takeAsset)) {
        Log::Error(*error, "Cannot find Asset:{0} in AssetBundle: {1}", name, name_);
        // This request fails either way; the next asynchronous one waits for the check.
        if (!spoilCheck_ || spoilCheck_->IsDone()) {
            // loadAsync waits for this check before it looks at bundle_, so it does not settle for
            // a bundle that is about to be closed. While one check is unfinished, further failures
            // start no other.
            spoilCheck_ = closeIfSpoiled();
        }
    } else if (!asset) {
        // Held as another type, the name is refused as the wrong one.
        if (const auto other = cached(name, Base::Type::Of<Host::Object>())) {
            Log::Error("Cannot convert asset instance {0} to expected type {1}", typeOf(*other), type);
        } else {
            Log::Error("Cannot find Asset:{0} in AssetBundle: {1}", name, name_);
        }
    }
    return asset;
}

void AssetBundleWrapper::checkUnload() {
    if (isIdle()) {
        // Set anew whenever the bundle is found idle: idle at 0 s, used at 4 s and idle again at 8
        // s, it stays open until after 18 s.
        zeroRefTime_ = Base::Clock::Now();
        Frames::FrameBus::Add(Base::Shared(this));
    }
}

float AssetBundleWrapper::OnFrame(float /*time*/) {
    if (zeroRefTime_ && isIdle()) {
        // Exactly 10 s still waits: a look at 9.6 s returns 1, and one at 10.6 s goes on to close
        // the bundle.
        if (Base::Clock::Now() - *zeroRefTime_ <= IdleTime) {
            return 1;
        }
        unload();
    }
    zeroRefTime_.reset();
    return -1;
}

void AssetBundleWrapper::unload() {
    // Disposing a hold does not close the dependency at once. If that leaves it idle, its own 10 s
    // begin now, so it closes later than this bundle.
    for (const auto& hold : std::exchange(depRefs_, {})) {
        hold->Dispose();
    }
    if (const auto bundle = std::exchange(bundle_, nullptr)) {
        bundle->Close();
    }
    isFileSound_ = false;
}

void AssetBundleWrapper::Dump(std::string& text) const {
    // A closed bundle is left out even if refs_ has entries, as it does when a hold was given
    // after a failed load.
    if (!bundle_) {
        return;
    }
    text += name_ + ":\n";
    for (const auto& [identity, owner] : refs_) {
        text += '\t' + owner + '\n';
    }
    for (const auto& [name, instance] : instances_) {
        text += Base::Format("\t{0} ({1})\n", name, instance->RefCount());
    }
}

} // namespace Tech::Velk::Orvan::Assets
