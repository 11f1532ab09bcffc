/*
 * Holds only the plug-in's type description; `InitPlugin` does nothing.
 */
#include "Plugins/AppLovin/PluginAppLovin.h"

#include "Base/Describe.h"

namespace Tech::Velk::Orvan::Plugins {

DESCRIBE_TYPE(PluginAppLovin) {}

} // namespace Tech::Velk::Orvan::Plugins
