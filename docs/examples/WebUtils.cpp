// The example of VelkEngine/Utils/WebUtils.h
#include "VelkEngine/Utils/WebUtils.h"

#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

Base::Task<> ReadNews(std::string server, std::string lang) {
#include "WebUtils.inc"
}

} // namespace Velk::Zemlox::Example
