// The example of VelkLite/Msg/MsgBus.h
#include "VelkLite/Msg/MsgBus.h"

#include "VelkLite/Logger/Log.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

class Wallet : public Base::Object {
public:
    void Listen(std::string item) {
#include "MsgBus.inc"
    }

private:
    void onPaid(MsgData* /*msg*/) {}
};

} // namespace Velk::Zemlox::Example
