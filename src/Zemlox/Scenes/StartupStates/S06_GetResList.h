#pragma once

#include "Zemlox/Scenes/StartupStates/AStartupState.h"

namespace Velk::Zemlox::Scenes::StartupStates {

/// Fetches the resource list, or takes it from the cache if this version has been fetched before.
class S06_GetResList : public ARetryingState {
public:
    S06_GetResList() : ARetryingState(SysConst::ERR_RES_LIST) {}

private:
    Base::Task<bool> Attempt() override;
    std::shared_ptr<IState> Next() override;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
