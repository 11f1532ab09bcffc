#pragma once

#include "Host/Assets/Asset.h"
#include "VelkEngine/Assets/AssetRef.h"
#include "VelkEngine/Core/IGamePlugin.h"

namespace Tech::Velk::Orvan::Plugins {

/// Marks the library of skeletal animation as a plug-in. It needs no set-up.
class PluginOstra : public Core::IGamePlugin {
public:
    void InitPlugin() override {}
};

class PluginOstraExtension {
public:
    PluginOstraExtension() = delete;

    /// The token's asset as skeleton data; see `AssetRef::AsType`. Empty for a null token.
    static Host::Ref<Host::SkeletonData> AsSkeletonDataAsset(const std::shared_ptr<Assets::AssetRef>& self);
};

} // namespace Tech::Velk::Orvan::Plugins
