/*
 * Counts the live tokens of one asset by their identities. Disposing a token leads to DelRef, and
 * the one that empties the set releases the instance through the owner's callback.
 */
#include "VelkEngine/Assets/AssetInstance.h"

#include <utility>

namespace Tech::Velk::Orvan::Assets {

AssetInstance::AssetInstance(std::string name, Host::Ref<Host::Object> obj,
                             std::function<void(AssetInstance&)> onDispose)
    : name_(std::move(name)), asset_(std::move(obj)), onDispose_(std::move(onDispose)) {}

std::shared_ptr<AssetRef> AssetInstance::NewRef() {
    // The callback owns the instance, so a live token keeps it in being after the owner has let
    // go.
    auto ref = Base::New<AssetRef>(name_, asset_, [self = Base::Shared(this)](AssetRef& gone) { self->DelRef(&gone); });
    refs_.insert(ref->GetIdentity());
    return ref;
}

void AssetInstance::DelRef(const AssetRef* ref) {
    if (ref && refs_.erase(ref->GetIdentity()) > 0 && refs_.empty()) {
        Dispose();
    }
}

void AssetInstance::Dispose() {
    isDisposed_ = true;
    // Emptied before the call, so tokens disposed after an early release do not notify the owner
    // again.
    if (const auto onDispose = std::exchange(onDispose_, nullptr)) {
        const auto self = weak_from_this().lock(); // The owner lets go of it in the call.
        onDispose(*this);
    }
}

} // namespace Tech::Velk::Orvan::Assets
