/*
 * Keeps the registry of fuzz targets and what they share: starting the engine, ending the process
 * on a broken requirement, and a scratch folder. After `StartEngine`, logged and reported errors
 * both pass through `requireOurs`. An error whose type lies outside `Base.` then ends the run,
 * even if a guard caught it.
 */
#include "Fuzz/Targets/Target.h"

#include "Base/Immortal.h"
#include "Host/Player.h"
#include "Support/Paths.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkLite/Logger/Log.h"

#include <cstdio>
#include <cstdlib>

namespace Fuzz {
namespace {

using namespace Tech::Velk::Logger;

/// A guard turns whatever it catches into an `Error`, which keeps the name of the type that was thrown.
void requireOurs(const Base::Error* error) {
    // One of our errors may wrap a foreign one, so the whole chain is searched.
    for (; error; error = error->Inner()) {
        if (!error->TypeName().starts_with("Base.")) {
            std::fprintf(stderr, "%s\n", error->ToString().c_str());
            Require(false);
        }
    }
}

class ErrorChecker : public ILogAppender {
    void Record(VelkLogType, std::string_view, std::string_view, const Base::Error* ex) override { requireOurs(ex); }
};

} // namespace

std::map<std::string, Target>& Targets() {
    // Made on first use, because targets register during static initialisation, whose order across
    // source files is not fixed.
    static Base::Immortal<std::map<std::string, Target>> targets;
    return *targets;
}

void StartEngine() {
    Host::Player::Start({.Device{.AppDir = Support::NewTempDir(),
                                 .DataDir = Support::NewTempDir(),
                                 .Screen{.Size{54, 96}},
                                 .Language = Host::Language::English}});
    Tech::Velk::Orvan::Core::VelkEngine::Start();
    Log::SetAppender(Base::New<ErrorChecker>());
    Base::SetUnhandledReporter([](const Base::Error& error) { requireOurs(&error); });
}

void Require(bool holds, std::source_location where) {
    if (!holds) {
        std::fprintf(stderr, "%s:%u: the requirement does not hold\n", where.file_name(), where.line());
        std::abort();
    }
}

const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path folder = Support::NewTempDir();
    // Runs on every call, so a second call within one target deletes what the first one's user
    // stored.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry);
    }
    return folder;
}

} // namespace Fuzz
