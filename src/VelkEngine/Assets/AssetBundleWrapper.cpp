// Tokens, holds and the closing timer. Opening is in AssetBundleWrapperLoading.cpp.
#include "VelkEngine/Assets/AssetBundleWrapper.h"

#include "Host/Scene/Scene.h"
#include "VelkEngine/Frames/FrameBus.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Assets {
namespace {

/// Long enough that a screen which is opened again finds its bundle still open.
constexpr std::chrono::seconds IdleTime(10);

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
    load();
    return newRef(std::move(owner));
}

Base::Task<std::shared_ptr<AssetBundleRef>> AssetBundleWrapper::GetRefAsync(std::string owner) {
    co_await loadAsync();
    co_return newRef(std::move(owner));
}

std::shared_ptr<AssetBundleRef> AssetBundleWrapper::newRef(std::string owner) {
    auto hold = Base::New<AssetBundleRef>(owner, Base::Shared(this), [this](const AssetBundleRef& gone) {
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
    const Base::Type& sceneType = Base::Type::Of<Host::SceneAsset>();
    const Base::Type& wanted = assetType ? *assetType : Base::Type::Of<Host::Object>();

    if (const auto found = instances_.find(name); found != instances_.end()) {
        AssetInstance& instance = *found->second;
        const bool isPlaceholder = instance.Asset().GetIdentity() == 0;
        if (isPlaceholder || instance.Asset()) {
            const Base::Type& actual = isPlaceholder ? sceneType : instance.Asset()->GetType();
            if (actual.IsA(wanted) || orOtherType) {
                return instance.NewRef();
            }
            Log::Error("Cannot convert asset instance {0} to expected type {1}", actual, wanted);
            return nullptr;
        }
        instance.Dispose(); // Someone has destroyed its asset.
    }

    const auto asset = wanted == sceneType ? nullptr : takeOut(name, wanted, orOtherType);
    if (!asset && wanted != sceneType) {
        checkUnload(); // The bundle may have been opened for this request alone.
        return nullptr;
    }
    const auto instance = Base::New<AssetInstance>(name, asset, [self = Base::Shared(this)](AssetInstance& gone) {
        self->instances_.erase(gone.Name());
        self->checkUnload();
    });
    instances_[name] = instance;
    return instance->NewRef();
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
            spoilCheck_ = closeIfSpoiled();
        }
    } else if (!asset) {
        Log::Error("Cannot find Asset:{0} in AssetBundle: {1}", name, name_);
    }
    return asset;
}

void AssetBundleWrapper::checkUnload() {
    if (isIdle()) {
        zeroRefTime_ = Base::Clock::Now();
        Frames::FrameBus::Add(Base::Shared(this));
    }
}

float AssetBundleWrapper::OnFrame(float /*time*/) {
    if (zeroRefTime_ && isIdle()) {
        if (Base::Clock::Now() - *zeroRefTime_ <= IdleTime) {
            return 1;
        }
        unload();
    }
    zeroRefTime_.reset();
    return -1;
}

void AssetBundleWrapper::unload() {
    for (const auto& hold : std::exchange(depRefs_, {})) {
        hold->Dispose();
    }
    if (const auto bundle = std::exchange(bundle_, nullptr)) {
        bundle->Close();
    }
    isFileSound_ = false;
}

void AssetBundleWrapper::Dump(std::string& text) const {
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
