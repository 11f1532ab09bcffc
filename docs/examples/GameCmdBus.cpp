// The example of VelkEngine/Cmds/GameCmdBus.h
#include "VelkEngine/Cmds/GameCmdBus.h"

#include "Host/Scene/Scenode.h"
#include "VelkEngine/Cmds/GameCmdProxy.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

// Both functions are only declared: that is enough to compile a call, while linking one would take
// a definition.
void open(const Host::Ref<Host::Scenode>& door);
bool isOpen(const Host::Ref<Host::Scenode>& door);

void Enter(Host::Ref<Host::Scenode> door) {
#include "GameCmdBus.inc"
}

} // namespace Velk::Zemlox::Example
