#pragma once

#include "Host/Device/DeviceInfo.h"

// What the operating system tells about this machine: all that a port of `Device` replaces. Internal to the host.
namespace Host::Machine {

/// All but the type, which follows the profile.
DeviceInfo Describe();

Language UserLanguage();
bool HasNetwork();

} // namespace Host::Machine
