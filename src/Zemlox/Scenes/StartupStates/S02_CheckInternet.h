#pragma once

#include "Zemlox/Scenes/StartupStates/AStartupState.h"

namespace Velk::Zemlox::Scenes::StartupStates {

/// Waits until the device has a network.
class S02_CheckInternet : public AStartupState {
public:
    std::shared_ptr<IState> Beat() override;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
