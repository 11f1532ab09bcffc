// The example of Base/Error.h
#include "Base/Error.h"

#include "VelkEngine/Core/IGamePlugin.h"
#include "VelkLite/Logger/Log.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

void Start(std::shared_ptr<IGamePlugin> plugin) {
#include "Error.inc"
}

} // namespace Velk::Zemlox::Example
