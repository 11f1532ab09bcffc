#pragma once

#include "Zemlox/Scenes/StartupStates/AStartupState.h"

namespace Velk::Zemlox::Scenes::StartupStates {

/// Opens the system data, gives the device its identity and counts this start.
class S01_InitSysData : public AStartupState {
public:
    std::shared_ptr<IState> Beat() override;

private:
    bool hasFailed_ = false;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
