#pragma once

#include "VelkLite/Persist/IPersistTask.h"

#include <cstdint>
#include <memory>

namespace Tech::Velk::Persist {

/// Runs persistence tasks in their order on one writer thread, which exists only while there is work. A task's
/// failure is logged and the next one runs. When the game quits, all that waits is written, even during a pause.
/// Any thread.
class DataPersistManager {
public:
    DataPersistManager() = delete;

    /// Null is ignored.
    static void Append(std::shared_ptr<IPersistTask> task);

    /// Starts no writer for the next `lockTime` milliseconds; one that is running goes on. Tasks then wait for
    /// `Restart`, or for an `Append` after that time.
    static void Pause(std::int64_t lockTime = 10000);

    /// Ends a pause at once.
    static void Restart();

    /// Whether everything appended so far has been run.
    static bool IsCompleted();

    /// Whether a writer exists.
    static bool Runing();

    /// When the pause ends, in Unix milliseconds; 0 without one.
    static std::int64_t PauseTime();
};

} // namespace Tech::Velk::Persist
