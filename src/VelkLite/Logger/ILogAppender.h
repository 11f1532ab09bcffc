#pragma once

#include "Base/Error.h"
#include "Base/Object.h"
#include "VelkLite/Logger/VelkLogType.h"

#include <string_view>

namespace Tech::Velk::Logger {

/// A sink for log records. It is called on whichever thread logs.
class ILogAppender : public virtual Base::Object {
public:
    /// The arguments last for the call only. `ex` may be null.
    virtual void Record(VelkLogType type, std::string_view msg, std::string_view location, const Base::Error* ex) = 0;
};

} // namespace Tech::Velk::Logger
