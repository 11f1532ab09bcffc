#pragma once

#include "Support/ChildProcess.h"
#include "Support/Site.h"

// The project's real programs, from this build. Link ProgramSupport.
namespace Support {

/// The sample game, as the build packed it.
Site SampleSite();

/// velk-devserver on a free port. It is listening once the constructor returns.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(const Site& site);

    /// `path` has no slash in front.
    std::string Url(const std::string& path = {}) const { return baseUrl_ + path; }

private:
    std::string baseUrl_;
};

/// zemlox, headless and in English.
class ClientProcess : public ChildProcess {
public:
    /// What the sample logs when it is entered.
    static constexpr const char* GameStarted = "Sample game started";
    /// Logged once its first scene has all that it needs.
    static constexpr const char* SceneStarted = "Clearing resources took";

    ClientProcess(const std::filesystem::path& app, const std::filesystem::path& data,
                  const std::vector<std::string>& options = {});

    /// Waits until the error panel comes up, and gives its code.
    int WaitForErrorCode();
};

} // namespace Support
