// The example of VelkLite/Sys/DeferAction.h
#include "VelkLite/Sys/DeferAction.h"

#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

void Work(std::function<void()> showSpinner, std::function<void()> hideSpinner) {
#include "DeferAction.inc"
}

} // namespace Velk::Zemlox::Example
