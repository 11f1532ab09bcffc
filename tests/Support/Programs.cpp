/*
 * Starts the built server and client as child processes and reads what tests need from their
 * output lines.
 */
#include "Support/Programs.h"

#include "Base/Strings.h"
#include "Support/Paths.h"

namespace Support {
namespace {

std::vector<std::string> join(std::vector<std::string> command, const std::vector<std::string>& options) {
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

} // namespace

Site SampleSite() {
    return Site(BuildDir() / "site");
}

// The base class starts the process before `baseUrl_` is initialised. Port 0 leaves the choice to
// the system, so the address is known only from the line printed, whose last word it is.
ServerProcess::ServerProcess(const Site& site)
    : ChildProcess({BuildDir() / "bin/velk-devserver", "--port", "0", "--site", site.Folder(), "--settings",
                    SourceDir() / "app/resources/settings.json"}),
      baseUrl_(Base::Split(WaitForLine("Listening on "), ' ').back()) {}

ClientProcess::ClientProcess(const std::filesystem::path& app, const std::filesystem::path& data,
                             const std::vector<std::string>& options)
    : ChildProcess(
          join({BuildDir() / "bin/zemlox", "--headless", "--language", "English", "--app-dir", app, "--data-dir", data},
               options)) {}

int ClientProcess::WaitForErrorCode() {
    // With "(12)" in the line, stoi gets "12)" and stops at the bracket, giving 12.
    const std::string line = WaitForLine("Something went wrong: ");
    return std::stoi(line.substr(line.find('(') + 1));
}

} // namespace Support
