#include "VelkLite/Logger/Log.h"

#include "Base/Immortal.h"
#include "VelkLite/Logger/Appenders.h"
#include "VelkLite/Logger/LogAssemblyNameGetter.h"
#include "VelkLite/Logger/LogConfig.h"
#include "VelkLite/Logger/LoggerUtils.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <vector>

namespace Tech::Velk::Logger {
namespace {

/// What decides whether a record passes.
struct Filter {
    LogConfig Config;
    std::shared_ptr<ILogTagsGetter> TagsGetter = Base::New<LogAssemblyNameGetter>();
};

using AppenderList = std::vector<std::shared_ptr<ILogAppender>>;

// A plug-in's SDK may log from its own thread while the application is still setting the log up.
struct State {
    /// Guards the two lists. Never held while a sink or a getter runs, since those may log.
    std::mutex Mutex;
    AppenderList Appenders{Base::New<SimpleLogger>()};

    /// Every filter so far. None is changed or freed once it is current, so that it is read without a lock.
    std::deque<Filter> Filters{Filter()};
    std::atomic<const Filter*> CurrentFilter = &Filters.back();
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

template <class Change>
void changeFilter(const Change& change) {
    const std::scoped_lock lock(state().Mutex);
    Filter changed = *state().CurrentFilter;
    change(changed);
    state().CurrentFilter = &state().Filters.emplace_back(std::move(changed));
}

AppenderList currentAppenders() {
    const std::scoped_lock lock(state().Mutex);
    return state().Appenders;
}

} // namespace

void Log::SetAppender(std::shared_ptr<ILogAppender> appender) {
    // The old sinks are released after the lock: one may log as it goes.
    AppenderList appenders{std::move(appender)};
    const std::scoped_lock lock(state().Mutex);
    state().Appenders.swap(appenders);
}

void Log::AddAppender(std::shared_ptr<ILogAppender> appender) {
    const std::scoped_lock lock(state().Mutex);
    state().Appenders.push_back(std::move(appender));
}

void Log::AddConfig(std::string_view tag, VelkLogType mask) {
    changeFilter([&](Filter& filter) { filter.Config.Add(tag, mask); });
}

void Log::SetTagsGetter(std::shared_ptr<ILogTagsGetter> getter) {
    if (getter) {
        changeFilter([&](Filter& filter) { filter.TagsGetter = std::move(getter); });
    }
}

bool Log::passes(VelkLogType type, const CallSite& site) {
    const Filter& filter = *state().CurrentFilter;
    return filter.Config.Check(filter.TagsGetter->GetTags(site.Member, site.File, site.Line), type);
}

void Log::write(VelkLogType type, std::string_view msg, const Base::Error* ex, const CallSite& site) {
    const std::string location = LoggerUtils::ToLocation(site.Member, site.File, site.Line);
    for (const auto& appender : currentAppenders()) {
        if (!appender) {
            continue;
        }
        if (const auto error = Base::Try([&] { appender->Record(type, msg, location, ex); })) {
            std::printf("%s\n%s\n", error->what(), error->Stack().ToString().c_str());
            std::fflush(stdout);
        }
    }
}

} // namespace Tech::Velk::Logger
