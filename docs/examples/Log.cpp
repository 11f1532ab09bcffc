// The example of VelkLite/Logger/Log.h
#include "VelkLite/Logger/Log.h"

#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

void Report(int count, std::string name, const Base::Error* error, std::string textFromOutside) {
#include "Log.inc"
}

} // namespace Velk::Zemlox::Example
