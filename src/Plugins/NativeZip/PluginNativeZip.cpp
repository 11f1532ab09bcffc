/*
 * Describes a plug-in type without fields, whose `InitPlugin` does nothing.
 */
#include "Plugins/NativeZip/PluginNativeZip.h"

#include "Base/Describe.h"

namespace Tech::Velk::Orvan::Plugins {

DESCRIBE_TYPE(PluginNativeZip) {}

} // namespace Tech::Velk::Orvan::Plugins
