#pragma once

#include "VelkLite/Logger/VelkLogType.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Tech::Velk::Logger {

/// Which levels pass, by tag.
class LogConfig {
public:
    std::map<std::string, VelkLogType, std::less<>> Levels;
    VelkLogType DefaultLevel = LogConst::LOG_TYPE_NO_DEBUG;

    /// Sets the mask of `tag`, or for the empty tag `DefaultLevel`.
    void Add(std::string_view tag, VelkLogType type);

    /// The first of `tags` that has a mask decides alone.
    bool Check(std::span<const std::string> tags, VelkLogType type) const;
};

} // namespace Tech::Velk::Logger
