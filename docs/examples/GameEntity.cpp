// The example of VelkEngine/Entity/GameEntity.h
#include "VelkEngine/Entity/GameEntity.h"

#include "VelkEngine/Entity/ScenodeCom.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

void Place() {
#include "GameEntity.inc"
}

} // namespace Velk::Zemlox::Example
