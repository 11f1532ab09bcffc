#pragma once

#include "Base/Task.h"
#include "Host/Assets/AssetBundle.h"
#include "VelkEngine/Assets/AssetInstance.h"
#include "VelkEngine/Frames/IOnFrame.h"

#include <map>
#include <optional>

namespace Tech::Velk::Orvan::Assets {

class AssetBundleWrapper;

/// A counted hold that keeps a whole bundle open until it is disposed.
class AssetBundleRef : public virtual Base::Object {
public:
    AssetBundleRef(std::string owner, std::shared_ptr<AssetBundleWrapper> target,
                   std::function<void(AssetBundleRef&)> onDispose)
        : owner_(std::move(owner)), target_(std::move(target)), onDispose_(std::move(onDispose)) {}

    /// Names the holder; a bundle's hold on its dependency is "[AB]" and the bundle's name.
    const std::string& Owner() const { return owner_; }
    const std::shared_ptr<AssetBundleWrapper>& Target() const { return target_; }

    /// Disposing again is harmless.
    virtual void Dispose();

private:
    std::string owner_;
    std::shared_ptr<AssetBundleWrapper> target_;
    std::function<void(AssetBundleRef&)> onDispose_;
};

/// One bundle of the description. It opens, after its dependencies, when it is first needed, and closes between 10
/// and 11 s after its last token and hold have gone. A failure is logged, and the next request tries again.
class AssetBundleWrapper : public Frames::IOnFrame {
public:
    AssetBundleWrapper(std::string name, std::vector<std::string> deps);

    const std::string& Name() const { return name_; }
    /// The names of the bundles that it needs, as the description gives them.
    const std::vector<std::string>& Deps() const { return deps_; }

    /// Null while the bundle is closed.
    const std::shared_ptr<Host::AssetBundle>& AssetBundle() const { return bundle_; }

    /// Opens the bundle and gives a hold on it, also if it could not be opened.
    std::shared_ptr<AssetBundleRef> GetRef(std::string owner);
    Base::Task<std::shared_ptr<AssetBundleRef>> GetRefAsync(std::string owner);

    /// A new token of the asset, or null. A null `assetType` means any asset. Assets of one name and different types,
    /// such as a sprite and a template, are each counted on their own. For `Host::SceneAsset` the token has no
    /// asset: it keeps the bundle open for `Host::AssetBundle::LoadScene`. With `orOtherType`, a name that the bundle
    /// holds only as another type gives that asset, whose conversion the caller then reports.
    std::shared_ptr<AssetRef> GetAsset(const std::string& name, const Base::Type* assetType, bool orOtherType = false);
    Base::Task<std::shared_ptr<AssetRef>> GetAssetAsync(std::string name, const Base::Type* assetType,
                                                        bool orOtherType = false);

    float OnFrame(float time) override;

    /// If the bundle is open, appends its name, its holds' owners and its assets with their counts.
    void Dump(std::string& text) const;

private:
    using Holds = std::vector<std::shared_ptr<AssetBundleRef>>;

    /// What a load has gathered so far. Its holds become the bundle's only if it is the load that opens the bundle.
    struct Attempt {
        Holds DepRefs;
        std::string File;
        std::optional<Base::Error> Failure;
    };

    void load();
    Base::Task<> loadAsync();
    Base::Task<> fetchAndOpen(Attempt* attempt);
    void checkForCycle() const;
    void open(Attempt& attempt);
    Base::Task<bool> discardDamagedFile();
    void finish(const Attempt& attempt) const;
    void unload();
    Base::Task<> closeIfSpoiled();
    std::vector<std::shared_ptr<AssetBundleWrapper>> withDependencies();

    std::shared_ptr<AssetBundleRef> newRef(std::string owner);
    std::shared_ptr<AssetRef> getAsset(const std::string& name, const Base::Type* assetType, bool orOtherType);
    std::shared_ptr<AssetInstance> cached(const std::string& name, const Base::Type& type) const;
    std::shared_ptr<AssetRef> keep(const std::string& name, Host::Ref<Host::Object> asset);
    void disposeDestroyed(const std::string& name);
    Host::Ref<Host::Object> takeOut(const std::string& name, const Base::Type& type, bool orOtherType);
    Host::Ref<Host::Object> findInDependencies(std::string_view name, const Base::Type& type);

    bool isIdle() const { return instances_.empty() && refs_.empty(); }
    void checkUnload();

    std::string name_;
    std::vector<std::string> deps_;
    std::shared_ptr<Host::AssetBundle> bundle_;
    /// By name, in the order taken out. A name may have one instance of each type, since a bundle may hold, say, a
    /// sprite and a template of one name.
    std::multimap<std::string, std::shared_ptr<AssetInstance>> instances_;
    /// The owners of the live holds, the oldest first.
    std::map<Base::Identity, std::string> refs_;
    /// Filled only while the bundle is open.
    Holds depRefs_;
    /// Since when the bundle has been idle, if it is due to close.
    std::optional<Base::Duration> zeroRefTime_;
    bool asyncLoadLock_ = false;
    /// Whether the open bundle's file was found to match its id. It is not hashed again until the bundle reopens.
    bool isFileSound_ = false;
    /// The latest check of the files after an asset could not be made.
    std::optional<Base::Task<>> spoilCheck_;
};

} // namespace Tech::Velk::Orvan::Assets
