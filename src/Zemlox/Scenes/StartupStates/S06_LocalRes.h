#pragma once

#include "Zemlox/Scenes/StartupStates/AStartupState.h"

namespace Velk::Zemlox::Scenes::StartupStates {

/// In the editor, takes the bundles from the resource project's output beside the checkout, and downloads none.
class S06_LocalRes : public ARetryingState {
public:
    S06_LocalRes() : ARetryingState(SysConst::ERR_RES_ASSETS) {}

private:
    Base::Task<bool> Attempt() override;
    std::shared_ptr<IState> Next() override;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
