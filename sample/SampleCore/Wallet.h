#pragma once

#include "Base/Task.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::SampleCore {

/// The player's crystals: saved on the device, and reported to the game server.
class Wallet {
public:
    Wallet() = delete;

    /// Sent on `MsgBus` when the count has changed.
    static constexpr const char* Msg_Changed = "Changed@Wallet";
    /// The game request that reports the count, as "crystals".
    static constexpr int OP_CRYSTALS = 2001;

    /// Reads the saved count. While the folder cannot be used, it shows the storage error and tries again each second,
    /// rather than start the player from zero: the task ends once the count is known.
    static Base::Task<> Open();

    /// Both throw `Base::StateError` before `Open` has ended.
    static int Crystals();

    /// Takes effect at once. The task ends when the server has answered, and need not be awaited.
    static Base::Task<> SetCrystals(int count);
};

} // namespace Velk::Zemlox::SampleCore
