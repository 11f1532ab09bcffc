#include "Zemlox/Scenes/StartupStates/AStartupState.h"

#include "VelkLite/Logger/Log.h"
#include "Zemlox/Utils/GameUtils.h"

namespace Velk::Zemlox::Scenes::StartupStates {

void AStartupState::Stop(const std::shared_ptr<IState>& /*newState*/) {
    Utils::GameUtils::HideErrorMessage();
}

Base::Task<> AStartupState::WaitOneBeat() {
    return Base::Delay(std::chrono::milliseconds(200));
}

void ARetryingState::Start(const std::shared_ptr<GameEntity>& /*entity*/, const std::shared_ptr<IState>& /*oldState*/) {
    repeat();
}

Base::Task<> ARetryingState::repeat() {
    while (true) {
        const Base::Task<bool> attempt = Attempt();
        if (const auto error = co_await Base::TryAwait(attempt)) {
            Log::Error(*error, "{0} error : {1}", GetType().Name(), error->Message());
        } else if (attempt.Result()) {
            break;
        }
        Utils::GameUtils::ShowErrorMessageNew(SysConst::INIT_INTERNET_ERROR, errorCode_);
        co_await WaitOneBeat();
    }
    isDone_ = true;
}

} // namespace Velk::Zemlox::Scenes::StartupStates
