/*
 * Keeps one counted instance per name in a shared table and hands out a token for each request,
 * until `onDelInstance` takes the entry out again.
 */
#include "VelkEngine/Assets/ScenodePool.h"

#include "Base/Immortal.h"
#include "VelkEngine/Assets/AssetInstance.h"
#include "VelkLite/Logger/Log.h"

#include <unordered_map>

namespace Tech::Velk::Orvan::Assets::Stores {
namespace {

auto& instances() {
    static Base::Immortal<std::unordered_map<std::string, std::shared_ptr<AssetInstance>>> instance;
    return *instance;
}

void onDelInstance(AssetInstance& instance) {
    // A failed destruction is logged and the entry still goes, so the name can be pooled again.
    if (const auto error = Base::Try([&] { Host::Destroy(instance.Asset()); })) {
        Log::Error(*error, "Destroy Asset:{0} error : {1}", instance.Name(), error->Message());
    }
    instances().erase(instance.Name());
}

} // namespace

std::shared_ptr<AssetRef> ScenodePool::Find(const std::string& name) {
    const auto found = instances().find(name);
    // Each hit makes another token: `NewAsset` and two calls of `Find` give three, and the asset
    // lives until all three are disposed.
    return found != instances().end() ? found->second->NewRef() : nullptr;
}

std::shared_ptr<AssetRef> ScenodePool::NewAsset(const std::string& name, const Host::Ref<Host::Object>& obj) {
    if (!obj) {
        return nullptr;
    }
    // `try_emplace` leaves an existing entry as it is.
    const auto [entry, isNew] = instances().try_emplace(name, Base::New<AssetInstance>(name, obj, onDelInstance));
    if (!isNew) {
        throw Base::ArgumentError(Base::Format("The asset {0} is pooled already", name));
    }
    return entry->second->NewRef();
}

} // namespace Tech::Velk::Orvan::Assets::Stores
