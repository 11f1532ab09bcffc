// The example of VelkEngine/OGUI/UIEventsBindBus.h
#include "VelkEngine/OGUI/UIEventsBindBus.h"

#include "Base/Describe.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

#include "UIEventsBindBus.inc"

} // namespace Velk::Zemlox::Example
