/*
 * Defines the levels as single bits, so that one integer can hold a set of them and `&` tells
 * whether a level is in it. A new level needs an unused power of two.
 */
#pragma once

namespace Tech::Velk::Logger {

/// The level of a record. Combined with `|`, a mask of levels.
enum class VelkLogType { Debug = 1, Info = 2, Warn = 4, Error = 8 };

constexpr VelkLogType operator|(VelkLogType a, VelkLogType b) {
    return static_cast<VelkLogType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr VelkLogType operator&(VelkLogType a, VelkLogType b) {
    return static_cast<VelkLogType>(static_cast<int>(a) & static_cast<int>(b));
}

struct LogConst {
    static constexpr VelkLogType LOG_TYPE_NONE{};
    // 2 | 4 | 8 = 14; adding Debug's 1 makes `LOG_TYPE_ALL` 15.
    static constexpr VelkLogType LOG_TYPE_NO_DEBUG = VelkLogType::Info | VelkLogType::Warn | VelkLogType::Error;
    static constexpr VelkLogType LOG_TYPE_ALL = VelkLogType::Debug | LOG_TYPE_NO_DEBUG;
};

} // namespace Tech::Velk::Logger
