/*
 * Gives the component its type description, which has an empty body.
 */
#include "VelkEngine/InputEvent/InputEventHandler.h"

#include "Base/Describe.h"

namespace Tech::Velk::Orvan::InputEvent {

DESCRIBE_TYPE(InputEventHandler) {}

} // namespace Tech::Velk::Orvan::InputEvent
