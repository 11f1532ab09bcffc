#include "VelkEngine/Core/GameTime.h"

#include "Base/Clock.h"
#include "Base/Immortal.h"
#include "VelkEngine/Core/Namespaces.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/TimeUtils.h"

#include <algorithm>
#include <cstdlib>

namespace Tech::Velk::Orvan::Core {
namespace {

using Utils::TimeUtils;

/// A smaller difference from the server is put down to the network.
constexpr std::int64_t ToleranceMS = 5000;

std::int64_t realTimeMS() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Base::Clock::Now()).count();
}

struct State {
    std::int64_t BaseTime = TimeUtils::GetMSTimeStamp() - realTimeMS();
    std::int64_t LastMSTimeStamp = 0;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

/// The server may send any number. Within this range, which is millions of years, no sum below overflows.
std::int64_t bounded(std::int64_t time) {
    constexpr std::int64_t Limit = std::int64_t{1} << 60;
    return std::clamp(time, -Limit, Limit);
}

} // namespace

std::int64_t GameTime::GetMSTimeStamp() {
    return state().BaseTime + realTimeMS();
}

std::int32_t GameTime::GetTimeStamp() {
    return static_cast<std::int32_t>(GetMSTimeStamp() / 1000);
}

std::int64_t GameTime::GetUniqueMSTimeStamp() {
    return state().LastMSTimeStamp = std::max(GetMSTimeStamp(), state().LastMSTimeStamp + 1);
}

std::int64_t GameTime::LastMSTimeStamp() {
    return state().LastMSTimeStamp;
}

std::int64_t GameTime::GetTodayZeroMSTimeStamp() {
    return TimeUtils::GetDayZeroMSTimeStamp(TimeUtils::MSTimeStamp2Local(GetMSTimeStamp()));
}

std::int64_t GameTime::GetTomorrowZeroMSTimeStamp() {
    return GetTodayZeroMSTimeStamp() + TimeUtils::OneDayMS;
}

std::int64_t GameTime::GetNextMSTimeStamp(int hour, int minute, int second) {
    return TimeUtils::GetNextMSTimeStamp(TimeUtils::MSTimeStamp2Local(GetMSTimeStamp()), hour, minute, second);
}

void GameTime::Adjust(std::int64_t time, std::int64_t triggerTime, bool force) {
    const std::int64_t offset = triggerTime > 0 ? (TimeUtils::GetMSTimeStamp() - triggerTime) / 2 : triggerTime;
    const std::int64_t oldBase = state().BaseTime;
    const std::int64_t newBase = bounded(time) + bounded(offset) - realTimeMS();
    if (!force && std::abs(newBase - oldBase) < ToleranceMS) {
        return;
    }
    Log::Debug("Adjust localtime : {0} -> {1} ({2}), Time : {3}, TriggerTime : {4}", oldBase, newBase,
               static_cast<float>(newBase - oldBase) / 1000, time, offset);
    state().BaseTime = newBase;
    // Else the stamps of a clock that was set back would stay ahead of the server.
    state().LastMSTimeStamp = 0;
}

std::int64_t GameTime::BaseTime() {
    return state().BaseTime;
}

} // namespace Tech::Velk::Orvan::Core
