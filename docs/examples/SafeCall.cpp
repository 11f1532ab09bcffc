// The example of VelkLite/Sys/SafeCall.h
#include "VelkLite/Sys/SafeCall.h"

#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

bool Finish(std::function<void(int)> onDone, int result, std::function<void(int, int, std::string)> onProgress,
            int done, int total, std::function<bool(std::string)> onClose, std::string reason) {
#include "SafeCall.inc"
    // `mayClose` is declared by the included text, so the name there and this return have to
    // change together.
    return mayClose;
}

} // namespace Velk::Zemlox::Example
