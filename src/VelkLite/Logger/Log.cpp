#include "VelkLite/Logger/Log.h"

#include "Base/Immortal.h"
#include "VelkLite/Logger/Appenders.h"
#include "VelkLite/Logger/LogAssemblyNameGetter.h"
#include "VelkLite/Logger/LogConfig.h"
#include "VelkLite/Logger/LoggerUtils.h"

#include <cstdio>
#include <vector>

namespace Tech::Velk::Logger {
namespace {

struct State {
    std::vector<std::shared_ptr<ILogAppender>> Appenders{Base::New<SimpleLogger>()};
    LogConfig Config;
    std::shared_ptr<ILogTagsGetter> TagsGetter = Base::New<LogAssemblyNameGetter>();
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

void Log::SetAppender(std::shared_ptr<ILogAppender> appender) {
    // Released after the change: a sink may log as it goes.
    const auto replaced = std::exchange(state().Appenders, {std::move(appender)});
}

void Log::AddAppender(std::shared_ptr<ILogAppender> appender) {
    state().Appenders.push_back(std::move(appender));
}

void Log::AddConfig(std::string_view tag, VelkLogType mask) {
    state().Config.Add(tag, mask);
}

void Log::SetTagsGetter(std::shared_ptr<ILogTagsGetter> getter) {
    if (getter) {
        state().TagsGetter = std::move(getter);
    }
}

bool Log::passes(VelkLogType type, const CallSite& site) {
    return state().Config.Check(state().TagsGetter->GetTags(site.Member, site.File, site.Line), type);
}

void Log::write(VelkLogType type, std::string_view msg, const Base::Error* ex, const CallSite& site) {
    const std::string location = LoggerUtils::ToLocation(site.Member, site.File, site.Line);

    // By index and with a share in the sink, which may change the list.
    for (std::size_t i = 0; i < state().Appenders.size(); ++i) {
        const auto appender = state().Appenders[i];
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
