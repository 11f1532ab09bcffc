#pragma once

#include "Base/Object.h"

#include <span>
#include <string>
#include <string_view>

namespace Tech::Velk::Logger {

/// Gives records their tags. It is called for every record, also those that are then discarded, on whichever
/// thread logs: it should be quick and allocate nothing.
class ILogTagsGetter : public virtual Base::Object {
public:
    /// The tags, the most important first, or none. They must outlive the call.
    virtual std::span<const std::string> GetTags(std::string_view callerName, std::string_view callerFile,
                                                 int callerLine) = 0;
};

} // namespace Tech::Velk::Logger
