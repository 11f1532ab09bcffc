// The example of Base/Task.h
#include "Base/Task.h"

#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Utils/StringUtils.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

class Shop {
public:
    // If the body is a coroutine, it holds `this` and no copy of the shop, so the shop must
    // outlive the task.
    Base::Task<int> Price(std::string item);

private:
    std::string url_;
};

#include "Task.inc"

} // namespace Velk::Zemlox::Example
