// The example of VelkLite/Msg/MsgData.h
#include "VelkLite/Msg/MsgData.h"

#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

int Pay(std::string item) {
#include "MsgData.inc"
    return price;
}

} // namespace Velk::Zemlox::Example
