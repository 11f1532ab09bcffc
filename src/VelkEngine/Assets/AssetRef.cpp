/*
 * Ends a token by running, at most once, the callback it was built with, and casts its asset only
 * after checking the token's state and the asset's type.
 */
#include "VelkEngine/Assets/AssetRef.h"

#include "VelkEngine/Core/VelkEngine.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Assets {

AssetRef::AssetRef(std::string resName, Host::Ref<Host::Object> asset, std::function<void(AssetRef&)> onDispose)
    : resName_(std::move(resName)), asset_(std::move(asset)), onDispose_(std::move(onDispose)) {}

void AssetRef::Dispose() {
    // The flag is set before the callback runs, so a `Dispose` from inside the callback returns
    // here.
    if (std::exchange(isDisposed_, true)) {
        return;
    }
    const Base::Type& type = GetType(); // The callback may end this token's life.
    if (const auto error = Base::Try([this] { std::exchange(onDispose_, nullptr)(*this); })) {
        Log::Error(*error, "Dispose {0} error : {1}", type.Name(), error->Message());
    }
}

void AssetRef::DelayDispose(float time, std::function<void()> callback) {
    // The closure holds the token until the time is up. `callback` runs even if the token was
    // disposed earlier.
    Core::VelkEngine::DelayInvoke(time, [self = Base::Shared(this), callback = std::move(callback)] {
        self->Dispose();
        if (const auto error = callback ? Base::Try(callback) : std::nullopt) {
            Log::Error(*error, "Delay dispose asset callback error : {0}", error->Message());
        }
    });
}

Host::Ref<Host::Object> AssetRef::cast(const Base::Type& type) const {
    // Disposal leaves `asset_` set, so the flag must be asked too.
    if (isDisposed_ || !asset_) {
        Log::Error("Cannot cast asset {0} from null to {1}", resName_, type);
        return nullptr;
    }
    if (!asset_->GetType().IsA(type)) {
        Log::Error("Cannot cast asset {0} from {1} to {2}", resName_, asset_->GetType(), type);
        return nullptr;
    }
    return asset_;
}

} // namespace Tech::Velk::Orvan::Assets
