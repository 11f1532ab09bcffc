#include "Zemlox/Scenes/StartupStates/S03_GetStaticInfo.h"

#include "Base/JsonRecord.h"
#include "Base/Settings.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "Zemlox/Scenes/StartupStates/S04_GetTimeStamp.h"
#include "Zemlox/Utils/InitUIUtils.h"

namespace Velk::Zemlox::Scenes::StartupStates {

Base::Task<bool> S03_GetStaticInfo::Attempt() {
    const auto text =
        co_await WebUtils::GetText(SysConst::Ver.InitURL, {}, false, 10, 10, Base::Settings::MaxStartupAnswerBytes());
    if (!text || text->empty()) {
        co_return false;
    }
    SysConst::StaticInitInfo = Base::FromJsonText<std::optional<Data::StaticInitInfo>>(*text);
    co_return SysConst::StaticInitInfo && !SysConst::StaticInitInfo->servers.empty();
}

std::shared_ptr<IState> S03_GetStaticInfo::Next() {
    return Base::New<S04_GetTimeStamp>();
}

void S03_GetStaticInfo::Stop(const std::shared_ptr<IState>& newState) {
    if (SysConst::StaticInitInfo) {
        Utils::InitUIUtils::UpdateLoadingBg(SysConst::StaticInitInfo->loading);
    }
    ARetryingState::Stop(newState);
}

} // namespace Velk::Zemlox::Scenes::StartupStates
