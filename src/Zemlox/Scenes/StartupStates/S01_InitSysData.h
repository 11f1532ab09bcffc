#pragma once

#include "VelkLite/Logger/LastingFault.h"
#include "VelkLite/Persist/Source/FileTextSource.h"
#include "Zemlox/Scenes/StartupStates/AStartupState.h"

namespace Velk::Zemlox::Scenes::StartupStates {

/// Opens the system data, gives the device its identity and counts this start. A new identity is on the disk before
/// start-up goes on to use it: while it cannot be written, the state shows its error and writes it again.
class S01_InitSysData : public AStartupState {
public:
    std::shared_ptr<IState> Beat() override;

private:
    /// Whether all is done; false while the identity's write is under way. Throws what fails.
    bool tryInit();

    /// Kept from the first one that opens well: what waits to be written in it must not outlive a newer one.
    std::shared_ptr<Tech::Velk::Persist::Source::FileTextSource> source_;
    bool isCounted_ = false;
    LastingFault fault_;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
