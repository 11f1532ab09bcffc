/*
 * Describes the component to the type system, listing no fields.
 */
#include "VelkEngine/Core/TouchEventCom.h"

#include "Base/Describe.h"

namespace Tech::Velk::Orvan::Core {

DESCRIBE_TYPE(TouchEventCom) {}

} // namespace Tech::Velk::Orvan::Core
