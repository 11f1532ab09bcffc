// The example of Plugins/VelkSDK/VelkSDK.h
#include "Plugins/VelkSDK/VelkSDK.h"

#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

void Sell(std::shared_ptr<IVelkIAPListener> shop, std::string payId, std::string orderId) {
#include "VelkSDK.inc"
}

} // namespace Velk::Zemlox::Example
