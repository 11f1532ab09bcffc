/*
 * Tries out the script modules in a forked child and reports the result in the parent. The child
 * sends one text through a pipe: the agreed word for success, or an error message. The parent
 * reads until the pipe closes, then collects the child's exit status, which matters only if no
 * text came. CheckScripts either returns or throws accordingly.
 */
#include "Pack/ScriptCheck.h"

#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/Text.h"
#include "Host/Modules/ScriptLoader.h"
#include "Zemlox/Scenes/StartupStates/S09_StartGame.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>

namespace Pack {
namespace {

using Velk::Zemlox::Scenes::StartupStates::S09_StartGame;

/// What the loading process says when the client would start the game.
constexpr std::string_view Found = "found";

/// Throws where the client would stop: at a module that does not load, or at an entry that it cannot find.
void findEntry(const std::vector<std::filesystem::path>& scripts) {
    // Points to the module loaded last once the loop is done. The list must not be empty, which
    // CheckScripts ensures before it forks.
    const Base::Module* last = nullptr;
    for (const auto& script : scripts) {
        last = &Host::ScriptLoader::Load(script.stem().native(), Base::ReadAllBytes(script),
                                         Base::ReadAllBytes(script.native() + ".debug"));
    }
    const std::string name = scripts.back().stem().native();
    const std::string sought = S09_StartGame::EnterTypeName(name);
    const Base::Type* const type = S09_StartGame::FindEnterType(*last, name);
    if (!type) {
        throw Base::FormatError(
            Base::Format("{0} describes no {1}, where the client starts the game. The last script module describes "
                         "its ScriptEnter in the namespace named after the module, Velk::Zemlox::{2}",
                         scripts.back().native(), sought, name));
    }
    if (!S09_StartGame::FindEnter(*type)) {
        throw Base::FormatError(Base::Format("{0} of {1} describes no static method Enter, which the client calls to "
                                             "start the game",
                                             sought, scripts.back().native()));
    }
}

/// In the loading process: writes what it found to `verdict`, and ends.
[[noreturn]] void loadAndTell(const std::vector<std::filesystem::path>& scripts, const Base::FileDescriptor& verdict) {
    // What the modules print is no part of the packer's own output.
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    // Success is assumed until findEntry throws, and then the message replaces the word.
    std::string said(Found);
    if (const auto error = Base::Try([&] { findEntry(scripts); })) {
        said = error->Message();
    }
    std::cerr.flush();
    ::_exit(verdict.Write(Base::AsBytes(said)) ? 0 : 1);
}

// Reads until end of file, since a message may exceed the buffer or arrive in pieces. A read
// interrupted by a signal is repeated.
std::string readAll(const Base::FileDescriptor& from) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = ::read(from.Number(), buffer.data(), buffer.size());
        if (count > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0) {
            return text;
        } else if (errno != EINTR) {
            throw Base::IOError::FromErrno("Cannot read what the loaded script modules gave");
        }
    }
}

// Returns the raw wait status, to be taken apart with the W... macros.
int waitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throw Base::IOError::FromErrno("Cannot wait for the process that loads the script modules");
        }
    }
    return status;
}

} // namespace

void CheckScripts(const std::vector<std::filesystem::path>& scripts) {
    if (scripts.empty()) {
        return;
    }
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw Base::IOError::FromErrno("Cannot make a pipe");
    }
    const Base::FileDescriptor reading(ends[0]);
    // Optional, so that the parent can close its end before the function returns.
    std::optional<Base::FileDescriptor> writing(std::in_place, ends[1]);
    // Text still buffered at the fork would exist in both processes and could be printed twice.
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = ::fork();
    if (child < 0) {
        throw Base::IOError::FromErrno("Cannot start a process to load the script modules");
    }
    if (child == 0) {
        // Does not return, so the child never reaches the parent's part below.
        loadAndTell(scripts, *writing);
    }
    // As long as the parent holds a write end itself, readAll would never see the end of the file
    // and would hang.
    writing.reset();
    // Reading comes before waiting: a child blocked on a full pipe could not end, and both would
    // wait forever.
    const std::string said = readAll(reading);
    const int status = waitFor(child);
    if (said == Found) {
        return;
    }
    if (!said.empty()) {
        throw Base::FormatError(said);
    }
    // The child ended without a word. A module that calls exit(3) while loading gives "with status
    // 3", and one that is aborted gives the signal's number and name.
    throw Base::FormatError(
        WIFSIGNALED(status) ? Base::Format("The script modules ended the process that loaded them, by signal {0} ({1})",
                                           WTERMSIG(status), ::strsignal(WTERMSIG(status)))
                            : Base::Format("The script modules ended the process that loaded them, with status {0}",
                                           WEXITSTATUS(status)));
}

} // namespace Pack
