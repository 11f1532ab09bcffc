#pragma once

#include "Host/Audio/AudioClip.h"
#include "Host/Render/Font.h"
#include "Host/Render/Material.h"
#include "Host/Render/Texture.h"
#include "Host/Scene/Scenode.h"

#include <functional>

namespace Tech::Velk::Orvan::Assets {

/// A counted token that keeps an asset, and the bundle it came from, loaded. Whoever receives one calls `Dispose`;
/// a token that is merely forgotten keeps its asset for the rest of the process. Main thread only.
class AssetRef : public virtual Base::Object {
public:
    AssetRef(std::string resName, Host::Ref<Host::Object> asset, std::function<void(AssetRef&)> onDispose);

    /// Both stay as they are when the token is disposed.
    const std::string& ResName() const { return resName_; }
    const Host::Ref<Host::Object>& Asset() const { return asset_; }

    bool IsDisposed() const { return isDisposed_; }

    /// Disposing again does nothing.
    void Dispose();

    /// Disposes the token after `time` seconds, and then calls `callback`.
    void DelayDispose(float time, std::function<void()> callback = nullptr);

    /// The asset as a `T`. Logs an error and is empty if the token is disposed, or the asset is gone or no `T`.
    template <std::derived_from<Host::Object> T>
    Host::Ref<T> AsType() const {
        return cast(Base::Type::Of<T>()).template As<T>();
    }

    Host::Ref<Host::Scenode> AsScenode() const { return AsType<Host::Scenode>(); }
    Host::Ref<Host::Sprite> AsSprite() const { return AsType<Host::Sprite>(); }
    Host::Ref<Host::Font> AsFont() const { return AsType<Host::Font>(); }
    Host::Ref<Host::AudioClip> AsAudioClip() const { return AsType<Host::AudioClip>(); }
    Host::Ref<Host::Material> AsMaterial() const { return AsType<Host::Material>(); }

private:
    Host::Ref<Host::Object> cast(const Base::Type& type) const;

    std::string resName_;
    Host::Ref<Host::Object> asset_;
    std::function<void(AssetRef&)> onDispose_;
    bool isDisposed_ = false;
};

} // namespace Tech::Velk::Orvan::Assets
