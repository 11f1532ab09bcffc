/*
 * Finds bundles and assets in the shared `BundleRegistry` and asks the bundle for a counted
 * reference. `InitDesc` fills the registry from a JSON list that names each bundle with its
 * dependencies and assets. `Load` then maps an asset's name to its bundle and leaves the loading
 * to that bundle. `InitDesc` has to come first, since an asset without a mapping gives only an
 * error line and null.
 */
#include "VelkEngine/Assets/AssetBundleStore.h"

#include "Base/Json.h"
#include "Base/Strings.h"
#include "VelkEngine/Assets/BundleRegistry.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/LooseJson.h"

namespace Tech::Velk::Orvan::Assets {
namespace {

using Velk::Utils::LooseJson::Member;
using Velk::Utils::LooseJson::TextOf;
using Velk::Utils::LooseJson::TextsOf;

BundleRegistry& registry() {
    return BundleRegistry::Instance();
}

void addBundle(const Base::Json& desc) {
    if (!desc.is_object()) {
        throw Base::FormatError(Base::Format("{0} is no object", desc));
    }
    const std::string name = TextOf(Member(desc, "name"));
    std::vector<std::string> deps = TextsOf(Member(desc, "deps"));
    // A bundle that is open, or on its way, stays the one of its name while its description is the same; else a
    // second would open the same file, and give its assets as other objects.
    const auto known = registry().AssetBundles.find(name);
    // The lists are compared with their order, so ["a", "b"] after ["b", "a"] counts as a new
    // description and replaces the bundle.
    if (known == registry().AssetBundles.end() || known->second->Deps() != deps) {
        auto wrapper = Base::New<AssetBundleWrapper>(name, std::move(deps));
        // `second` is true only for a new name. A replaced bundle therefore keeps its place in
        // `Order`, and no name stands there twice.
        if (registry().AssetBundles.insert_or_assign(name, std::move(wrapper)).second) {
            registry().Order.push_back(name);
        }
    }
    // If two bundles list the same asset, the later one gets it. An asset that a new description
    // no longer lists keeps its old mapping.
    for (const std::string& asset : TextsOf(Member(desc, "assets"))) {
        registry().ResMapping[asset] = name;
    }
}

// Null without a log line for an empty name, and with one for an asset that no description has
// listed.
std::shared_ptr<AssetBundleWrapper> bundleOf(const std::string& asset) {
    if (asset.empty()) {
        return nullptr;
    }
    const auto mapped = registry().ResMapping.find(asset);
    if (mapped == registry().ResMapping.end()) {
        Log::Error("Cannot find AssetBundle name for resource : {0}", asset);
        return nullptr;
    }
    // A bundle is registered before its assets, and never removed.
    return registry().AssetBundles.at(mapped->second);
}

} // namespace

void AssetBundleStore::InitDesc(std::string_view text) {
    if (text.empty()) {
        Log::Error("Desc josn is empty");
        return;
    }
    // A text that does not even begin like JSON is refused here. Only broken JSON is the caller's to handle.
    const bool looksLikeJson = Base::Trim(text).find_first_of("[{") == 0;
    // Text that does not look like JSON becomes a null node, which the array check below refuses
    // with the same error. Broken JSON throws out of `InitDesc`, before anything is registered.
    const Base::Json list = looksLikeJson ? Base::ParseJson(text) : Base::Json();
    if (!list.is_array()) {
        Log::Error("Desc josn format error : {0}", text);
        return;
    }
    for (const Base::Json& desc : list) {
        // Each entry is tried on its own, so a bad one is logged and those after it are still
        // registered.
        if (const auto error = Base::Try([&] { addBundle(desc); })) {
            Log::Error(*error, "Init AssetBundleStore error : {0}", error->Message());
        }
    }
}

// Returns a copy, in the order in which the names were first registered, so the caller can go
// through it while `InitDesc` changes the registry.
std::vector<AssetBundleStore::Entry> AssetBundleStore::AssetBundlesEnumerator() {
    std::vector<Entry> entries;
    for (const std::string& name : registry().Order) {
        entries.emplace_back(name, registry().AssetBundles.at(name));
    }
    return entries;
}

void AssetBundleStore::AddAssetBundleFile(std::string_view name, std::string filename) {
    if (!name.empty() && !filename.empty()) {
        // A later file for the same normalized name replaces the earlier one.
        registry().AssetBundleFiles[BundleRegistry::NormalName(name)] = std::move(filename);
    }
}

std::string AssetBundleStore::FindAssetBundleFile(std::string_view name) {
    return registry().FileOf(name);
}

std::shared_ptr<AssetBundleRef> AssetBundleStore::GetAssetBundleRef(std::string owner,
                                                                    std::string_view assetBundleName) {
    const auto bundle = registry().Require(assetBundleName);
    return bundle ? bundle->GetRef(std::move(owner)) : nullptr;
}

// Takes its texts by value: the coroutine may be suspended, and a view could outlive the caller's
// string by the time it resumes.
Base::Task<std::shared_ptr<AssetBundleRef>> AssetBundleStore::GetAssetBundleRefAsync(std::string owner,
                                                                                     std::string assetBundleName) {
    // `bundle` is held across the wait, so the wrapper stays alive even if `InitDesc` replaces it
    // in the registry meanwhile.
    if (const auto bundle = registry().Require(assetBundleName)) {
        co_return co_await bundle->GetRefAsync(std::move(owner));
    }
    co_return nullptr;
}

std::shared_ptr<AssetRef> AssetBundleStore::Load(std::string_view name, const Base::Type* assetType, bool orOtherType) {
    // The bundle is given the lower-case name too: "UI/Shop" is both looked up and loaded as
    // "ui/shop".
    const std::string asset = Base::ToLower(name);
    const auto bundle = bundleOf(asset);
    return bundle ? bundle->GetAsset(asset, assetType, orOtherType) : nullptr;
}

Base::Task<std::shared_ptr<AssetRef>> AssetBundleStore::LoadAsync(std::string name, const Base::Type* assetType,
                                                                  bool orOtherType) {
    // This local lives in the coroutine's frame, so the name stays valid while the bundle loads.
    const std::string asset = Base::ToLower(name);
    if (const auto bundle = bundleOf(asset)) {
        co_return co_await bundle->GetAssetAsync(asset, assetType, orOtherType);
    }
    co_return nullptr;
}

std::string AssetBundleStore::Dump() {
    std::string text;
    for (const auto& [name, bundle] : AssetBundlesEnumerator()) {
        bundle->Dump(text);
    }
    return text;
}

} // namespace Tech::Velk::Orvan::Assets
