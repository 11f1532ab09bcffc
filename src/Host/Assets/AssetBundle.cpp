#include "Host/Assets/AssetBundle.h"

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Base/Text.h"
#include "Host/Assets/BundleArchive.h"
#include "Host/Scene/Scene.h"
#include "Host/Web/Url.h"

namespace Host {
namespace {

struct State {
    std::string Key;
    std::vector<std::weak_ptr<AssetBundle>> Opened;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

void AssetBundle::SetKey(std::string key) {
    state().Key = std::move(key);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string_view file, AssetLibrary::Resolver dependencies) {
    auto archive = std::make_shared<BundleArchive>(Url::FilePath(file).value_or(std::string(file)), state().Key);
    auto bundle = std::make_shared<AssetBundle>();
    bundle->library_ = std::make_shared<AssetLibrary>(std::move(archive), std::move(dependencies));

    std::erase_if(state().Opened, [](const auto& opened) { return opened.expired(); });
    state().Opened.push_back(bundle);
    return bundle;
}

void AssetBundle::LoadScene(std::string_view name) {
    for (const auto& opened : std::vector(state().Opened)) {
        const auto bundle = opened.lock();
        if (const auto scene = bundle ? bundle->Load(name, Base::Type::Of<SceneAsset>()) : nullptr) {
            Scene::Load(scene.As<SceneAsset>()->Layout());
            return;
        }
    }
    throw Base::ArgumentError(Base::Format("No open bundle has the scene {0}", name));
}

Ref<Object> AssetBundle::Load(std::string_view name, const Base::Type& type) {
    return library_ ? library_->Load(name, type) : nullptr;
}

void AssetBundle::Close() {
    if (const auto library = std::exchange(library_, nullptr)) {
        library->DestroyAll();
    }
}

} // namespace Host
