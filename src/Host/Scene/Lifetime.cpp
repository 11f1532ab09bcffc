#include "Host/Scene/Lifetime.h"

#include "Base/Immortal.h"

#include <map>
#include <vector>

namespace Host {
namespace {

struct State {
    std::map<Base::Identity, std::shared_ptr<Object>> Assets;
    std::vector<std::shared_ptr<Object>> Retired;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

void Lifetime::Adopt(std::shared_ptr<Object> asset) {
    const Base::Identity identity = asset->GetIdentity();
    state().Assets.emplace(identity, std::move(asset));
}

void Lifetime::Release(const Object& asset) {
    state().Assets.erase(asset.GetIdentity());
}

void Lifetime::DiscountHandles(Object& part) {
    part.lifeline_->InnerHandles = part.lifeline_.use_count() - 1;
}

void Lifetime::Retire(Object& object) {
    if (object.IsDestroyed()) {
        return;
    }
    state().Retired.push_back(Base::Shared(&object));
    Release(object);
    object.lifeline_->IsAlive = false;
    object.lifeline_->Type = &object.GetType();
}

void Lifetime::FreeRetired() {
    // A destructor may destroy further objects.
    while (!state().Retired.empty()) {
        std::exchange(state().Retired, {}).clear();
    }
}

void Lifetime::DestroyUnusedAssets() {
    // Freeing one asset may let go of the last handle of another, as a sprite does with its texture.
    std::vector<Ref<Object>> unused;
    do {
        FreeRetired();
        unused.clear();
        for (const auto& [identity, asset] : state().Assets) {
            if (!asset->isInUse()) {
                unused.emplace_back(asset.get());
            }
        }
        for (const Ref<Object>& asset : unused) {
            Destroy(asset);
        }
    } while (!unused.empty());
}

void Lifetime::DestroyAllAssets() {
    // The newest first, since an asset can only have been made from older ones.
    while (!state().Assets.empty()) {
        const auto newest = state().Assets.extract(std::prev(state().Assets.end()));
        Destroy(newest.mapped().get());
    }
    FreeRetired();
}

} // namespace Host
