#pragma once

#include "Zemlox/Scenes/StartupStates/AStartupState.h"

namespace Velk::Zemlox::Scenes::StartupStates {

/// Loads the index of the asset bundles.
class S07_GetAssets : public ARetryingState {
public:
    S07_GetAssets() : ARetryingState(SysConst::ERR_RES_ASSETS) {}

private:
    Base::Task<bool> Attempt() override;
    std::shared_ptr<IState> Next() override;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
