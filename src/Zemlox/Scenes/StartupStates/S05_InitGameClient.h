#pragma once

#include "Zemlox/Scenes/StartupStates/AStartupState.h"

namespace Velk::Zemlox::Scenes::StartupStates {

/// Makes the clients of the game server, and asks it where the resources are.
class S05_InitGameClient : public ARetryingState {
public:
    S05_InitGameClient() : ARetryingState(SysConst::ERR_INIT_REQUEST) {}

    void Start(const std::shared_ptr<GameEntity>& entity, const std::shared_ptr<IState>& oldState) override;

private:
    Base::Task<bool> Attempt() override;
    std::shared_ptr<IState> Next() override;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
