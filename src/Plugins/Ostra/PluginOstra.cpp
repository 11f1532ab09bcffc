/*
 * Describes a plug-in type without fields, and converts an asset token to skeleton data, passing
 * null through as empty.
 */
#include "Plugins/Ostra/PluginOstra.h"

#include "Base/Describe.h"

namespace Tech::Velk::Orvan::Plugins {

DESCRIBE_TYPE(PluginOstra) {}

Host::Ref<Host::SkeletonData> PluginOstraExtension::AsSkeletonDataAsset(const std::shared_ptr<Assets::AssetRef>& self) {
    return self ? self->AsType<Host::SkeletonData>() : nullptr;
}

} // namespace Tech::Velk::Orvan::Plugins
