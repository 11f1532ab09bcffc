#include "Zemlox/Scenes/StartupStates/S06_GetResList.h"

#include "Zemlox/Scenes/StartupStates/Catalogues.h"
#include "Zemlox/Scenes/StartupStates/S07_GetAssets.h"
#include "Zemlox/Sys/HttpQueueClient.h"

namespace Velk::Zemlox::Scenes::StartupStates {

Base::Task<bool> S06_GetResList::Attempt() {
    const Data::InitInfo info = SysConst::InitInfo.value();
    const std::string url = Base::Format("{0}list.{1}.{2}", info.resource, SysConst::Ver.Name, info.version);
    if (!co_await InitResources(url, info.resource)) {
        co_return false;
    }
    SysConst::PointClinet->Flow("list.ok");
    co_return true;
}

std::shared_ptr<IState> S06_GetResList::Next() {
    return Base::New<S07_GetAssets>();
}

} // namespace Velk::Zemlox::Scenes::StartupStates
