#include "Zemlox/Scenes/StartupStates/S02_CheckInternet.h"

#include "Host/Device/Device.h"
#include "Zemlox/Scenes/StartupStates/S03_GetStaticInfo.h"
#include "Zemlox/Utils/GameUtils.h"

namespace Velk::Zemlox::Scenes::StartupStates {

std::shared_ptr<IState> S02_CheckInternet::Beat() {
    if (Host::Device::IsNetworkReachable()) {
        return Base::New<S03_GetStaticInfo>();
    }
    Utils::GameUtils::ShowErrorMessageNew(SysConst::INIT_INTERNET_ERROR, SysConst::ERR_INTERNET);
    return nullptr;
}

} // namespace Velk::Zemlox::Scenes::StartupStates
