#include "Plugins/NativeZip/PluginNativeZip.h"

#include "Base/Describe.h"

namespace VelkSdk::Plugins::NativeZip {

DESCRIBE_TYPE(PluginNativeZip) {}

} // namespace VelkSdk::Plugins::NativeZip
