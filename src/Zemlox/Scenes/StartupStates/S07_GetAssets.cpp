#include "Zemlox/Scenes/StartupStates/S07_GetAssets.h"

#include "Zemlox/Scenes/StartupStates/Catalogues.h"
#include "Zemlox/Scenes/StartupStates/S08_LoadScript.h"
#include "Zemlox/Sys/HttpQueueClient.h"

namespace Velk::Zemlox::Scenes::StartupStates {

Base::Task<bool> S07_GetAssets::Attempt() {
    if (!co_await InitBundles()) {
        co_return false;
    }
    SysConst::PointClinet->Flow("assets.ok");
    co_return true;
}

std::shared_ptr<IState> S07_GetAssets::Next() {
    return Base::New<S08_LoadScript>();
}

} // namespace Velk::Zemlox::Scenes::StartupStates
