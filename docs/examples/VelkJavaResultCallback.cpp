// The example of Plugins/VelkSDK/VelkJavaResultCallback.h
#include "Plugins/VelkSDK/VelkJavaResultCallback.h"

#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

// Both callbacks arrive by value, so they can be moved into an object that lives on after this
// function has returned.
void Share(std::shared_ptr<Host::IJavaClass> javaClass, std::string text,
           std::function<void(const std::string&)> onShared, ErrorCallback onFailed) {
#include "VelkJavaResultCallback.inc"
}

} // namespace Velk::Zemlox::Example
