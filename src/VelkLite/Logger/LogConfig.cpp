/*
 * Holds a mask for each tag and tests a record's level against the one that applies.
 */
#include "VelkLite/Logger/LogConfig.h"

namespace Tech::Velk::Logger {

void LogConfig::Add(std::string_view tag, VelkLogType type) {
    (tag.empty() ? DefaultLevel : Levels[std::string(tag)]) = type;
}

bool LogConfig::Check(std::span<const std::string> tags, VelkLogType type) const {
    VelkLogType mask = DefaultLevel;
    for (const std::string& tag : tags) {
        if (const auto found = Levels.find(tag); found != Levels.end()) {
            mask = found->second;
            break;
        }
    }
    // With the default mask 14, Info gives 2 & 14 = 2 and passes, while Debug gives 1 & 14 = 0.
    return (type & mask) > LogConst::LOG_TYPE_NONE;
}

} // namespace Tech::Velk::Logger
