#pragma once

#include "VelkLite/Logger/Log.h"

#include <atomic>
#include <string_view>

namespace Tech::Velk::Logger {

/// A fault that lasts, said once: at error level when it begins, at debug level each time it is met again, and at
/// info level when it ends. Any thread.
///
///     if (const auto error = Base::Try(save)) {
///         fault_.Happened(*error, "Cannot save {0}: {1}. It is kept, and saved again later", name, error->Message());
///     } else {
///         fault_.Ended("{0} is saved again", name);
///     }
class LastingFault {
public:
    /// The fault of this name, for one that outlives whoever meets it (a folder that is opened anew on each attempt).
    static LastingFault& Named(std::string_view name);

    /// That fault, if it has ever happened.
    static LastingFault* Find(std::string_view name);

    template <class... Args>
    void Happened(const Base::Error& error, LogFormat<sizeof...(Args)> format, const Args&... args) {
        if (!isOn_.exchange(true)) {
            Log::Error(error, format, args...);
        } else {
            Log::Debug(format, args...);
        }
    }

    /// Does nothing unless the fault has happened since it last ended.
    template <class... Args>
    void Ended(LogFormat<sizeof...(Args)> format, const Args&... args) {
        if (isOn_.exchange(false)) {
            Log::Info(format, args...);
        }
    }

    bool IsOn() const { return isOn_; }

private:
    std::atomic<bool> isOn_ = false;
};

} // namespace Tech::Velk::Logger

namespace Tech::Velk {

using Logger::LastingFault;

} // namespace Tech::Velk
