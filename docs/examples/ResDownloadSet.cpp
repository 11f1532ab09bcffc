// The example of VelkEngine/Res/ResDownloadSet.h
#include "VelkEngine/Res/ResDownloadSet.h"

#include "VelkEngine/Res/LocalResCache.h"
#include "VelkEngine/Res/ResBus.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

// The parameters are taken by value: a coroutine keeps them in its frame, so they stay valid after
// the caller's own have gone.
Base::Task<> Fetch(std::shared_ptr<LocalResCache> cache, std::vector<std::string> names, ResProgress onProgress) {
#include "ResDownloadSet.inc"
}

} // namespace Velk::Zemlox::Example
