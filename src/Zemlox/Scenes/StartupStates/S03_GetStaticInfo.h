#pragma once

#include "Zemlox/Scenes/StartupStates/AStartupState.h"

namespace Velk::Zemlox::Scenes::StartupStates {

/// Fetches the static information: the game servers and the loading screen's background.
class S03_GetStaticInfo : public ARetryingState {
public:
    S03_GetStaticInfo() : ARetryingState(SysConst::ERR_STATIC_INFO) {}

    void Stop(const std::shared_ptr<IState>& newState) override;

private:
    Base::Task<bool> Attempt() override;
    std::shared_ptr<IState> Next() override;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
