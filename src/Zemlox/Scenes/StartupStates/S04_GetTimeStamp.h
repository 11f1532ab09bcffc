#pragma once

#include "Zemlox/Scenes/StartupStates/AStartupState.h"

namespace Velk::Zemlox::Scenes::StartupStates {

/// Asks all servers for the time. The first to tell it becomes the game server and sets the game clock.
class S04_GetTimeStamp : public AStartupState {
public:
    void Start(const std::shared_ptr<GameEntity>& entity, const std::shared_ptr<IState>& oldState) override;
    std::shared_ptr<IState> Beat() override;

private:
    Base::Task<> ask(std::string server);

    Base::Duration startTime_{};
    bool hasFailedAnswer_ = false;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
