// The example of Base/Delegate.h
#include "Base/Delegate.h"

#include "VelkLite/Msg/MsgBus.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

class Shop : public Base::Object {
public:
    void Listen(std::string name) {
#include "Delegate.inc"
    }

private:
    void onPaid(MsgData* /*msg*/) {}
};

} // namespace Velk::Zemlox::Example
