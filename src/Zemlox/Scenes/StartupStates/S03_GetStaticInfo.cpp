#include "Zemlox/Scenes/StartupStates/S03_GetStaticInfo.h"

#include "Base/JsonRecord.h"
#include "Base/Settings.h"
#include "Base/Strings.h"
#include "Host/Web/Url.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Logger/Log.h"
#include "Zemlox/Scenes/StartupStates/S04_GetTimeStamp.h"
#include "Zemlox/Utils/InitUIUtils.h"

namespace Velk::Zemlox::Scenes::StartupStates {
namespace {

/// A server is asked at its address, which an answer must not turn into a local path.
void leaveOutServersNotOnTheWeb(std::vector<std::string>& servers) {
    std::vector<std::string> web;
    std::vector<std::string> refused;
    for (std::string& server : servers) {
        (Host::Url::IsWeb(server) ? web : refused).push_back(std::move(server));
    }
    servers = std::move(web);
    if (!refused.empty()) {
        Log::Warn("The static information names servers that are not at an HTTP or HTTPS address, which are left "
                  "out: {0}",
                  Base::Join(refused, ", "));
    }
}

} // namespace

Base::Task<bool> S03_GetStaticInfo::Attempt() {
    const auto text =
        co_await WebUtils::GetText(SysConst::Ver.InitURL, {}, false, 10, 10, Base::Settings::MaxStartupAnswerBytes());
    if (!text || text->empty()) {
        co_return false;
    }
    SysConst::StaticInitInfo = Base::FromJsonText<std::optional<Data::StaticInitInfo>>(*text);
    if (SysConst::StaticInitInfo) {
        leaveOutServersNotOnTheWeb(SysConst::StaticInitInfo->servers);
    }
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
