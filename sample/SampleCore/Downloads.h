#pragma once

#include "Base/Task.h"
#include "VelkLite/Data/ResInfo.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::SampleCore {

/// Brings `resources` onto the device, with a progress bar on the loading screen if any are missing. After a failure
/// it shows the error panel and tries again, so the task ends only when all are there.
Base::Task<> DownloadAll(ResInfoList resources);

} // namespace Velk::Zemlox::SampleCore
