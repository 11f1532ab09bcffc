#include "Zemlox/Scenes/StartupStates/S04_GetTimeStamp.h"

#include "Base/Settings.h"
#include "Base/Strings.h"
#include "VelkEngine/Core/GameTime.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/StringUtils.h"
#include "VelkLite/Utils/TimeUtils.h"
#include "Zemlox/Scenes/StartupStates/S05_InitGameClient.h"
#include "Zemlox/Utils/GameUtils.h"

namespace Velk::Zemlox::Scenes::StartupStates {

void S04_GetTimeStamp::Start(const std::shared_ptr<GameEntity>& /*entity*/,
                             const std::shared_ptr<IState>& /*oldState*/) {
    startTime_ = Base::Clock::Now();
    if (!SysConst::StaticInitInfo || SysConst::StaticInitInfo->servers.empty()) {
        Utils::GameUtils::ShowErrorMessageNew(SysConst::INIT_INTERNET_ERROR, SysConst::ERR_STATIC_INFO);
        return;
    }
    for (const std::string& server : SysConst::StaticInitInfo->servers) {
        ask(server);
    }
}

std::shared_ptr<IState> S04_GetTimeStamp::Beat() {
    if (!SysConst::GameServerAddr.empty()) {
        Log::Info("Game server: {0}", SysConst::GameServerAddr);
        return Base::New<S05_InitGameClient>();
    }
    if (hasFailedAnswer_ && Base::Clock::Now() - startTime_ > std::chrono::seconds(10)) {
        Utils::GameUtils::ShowErrorMessageNew(SysConst::INIT_INTERNET_ERROR, SysConst::ERR_TIMESTAMP);
    }
    return nullptr;
}

Base::Task<> S04_GetTimeStamp::ask(std::string server) {
    while (SysConst::GameServerAddr.empty()) {
        const UrlParms query{{"u", SysConst::UCID}, {"t", TimeUtils::GetMSTimeStamp()}};
        const std::string answer = (co_await WebUtils::GetText(server + "timestamp", query, false, 1, 10,
                                                               Base::Settings::MaxStartupAnswerBytes()))
                                       .value_or("");
        if (!SysConst::GameServerAddr.empty()) {
            break;
        }
        if (answer.empty() || !StringUtils::IsNum(answer)) {
            hasFailedAnswer_ = true;
        } else if (const auto time = Base::ParseNumber<std::int64_t>(answer); time > 0) {
            GameTime::Adjust(*time, 0, true);
            SysConst::GameServerAddr = server;
            break;
        }
        co_await WaitOneBeat();
    }
}

} // namespace Velk::Zemlox::Scenes::StartupStates
