/*
 * Starts a program with its standard output and error joined into one pipe, and lets a test wait
 * for what it prints. A reader thread cuts the pipe into lines, adds them under the mutex and
 * wakes whoever waits; the end of the pipe counts as the end of the program. Waiting on that
 * shared state rather than on the process itself is what allows a time limit. Reaping comes last:
 * it happens once, joins the reader and fixes the exit code, after which no signal is sent.
 */
#include "Support/ChildProcess.h"

#include "Base/Error.h"
#include "Base/Strings.h"
#include "Base/Text.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

namespace Support {
namespace {

constexpr auto Patience = std::chrono::minutes(1);

bool contains(std::string_view line, std::string_view text) {
    return line.find(text) != line.npos;
}

// The argument array is filled before the fork, because the child of a process with several
// threads should not allocate memory before `execv`. It points into the strings of `command`, and
// `execv` wants a null pointer at its end.
pid_t spawn(std::vector<std::string>& command, const Base::FileDescriptor& output) {
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    const pid_t id = ::fork();
    if (id < 0) {
        throw Base::IOError::FromErrno("Cannot start " + command.front());
    }
    // `dup2` makes copies without the close-on-exec flag, so only these two outlive `execv`. That
    // call returns only if it fails, and the test then sees exit code 127.
    if (id == 0) {
        // Also if the test crashes or runs out of time.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(output.Number(), STDOUT_FILENO);
        ::dup2(output.Number(), STDERR_FILENO);
        ::execv(arguments.front(), arguments.data());
        ::_exit(127);
    }
    return id;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) : name_(command.at(0)) {
    std::array<int, 2> ends{};
    // Close-on-exec, or another program started meanwhile would inherit the write end and hold the
    // pipe open after this one has ended.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw Base::IOError::FromErrno("Cannot make a pipe");
    }
    Base::FileDescriptor output(ends[0]);
    // The write end is a temporary, since the pipe would never report its end while this process
    // kept a copy.
    id_ = spawn(command, Base::FileDescriptor(ends[1]));
    // On a thread, so that the program never stalls on a full pipe while the test looks elsewhere.
    reader_ = std::thread(&ChildProcess::read, this, std::move(output));
}

ChildProcess::~ChildProcess() {
    // Does nothing after a `Wait` that succeeded. Reaping joins the reader, so the search below
    // sees the complete output.
    Signal(SIGKILL);
    reap();
    if (!Lines("Sanitizer").empty() || !Lines(": runtime error: ").empty()) {
        // `fail` throws, and an exception that left a destructor would end the whole test program.
        Base::TryOrReport([&] { fail("had a sanitizer's report"); });
    }
}

std::string ChildProcess::WaitForLine(std::string_view text) {
    std::unique_lock lock(mutex_);
    // Moves `nextLine_` past lines that do not match, so a wake-up looks only at new ones. With
    // lines "a", "b" and "c", waiting for "b" leaves it at 1, and the return moves it to 2; "a"
    // can no longer be found.
    const auto isFound = [&] {
        while (nextLine_ < lines_.size() && !contains(lines_[nextLine_], text)) {
            ++nextLine_;
        }
        return nextLine_ < lines_.size();
    };
    changed_.wait_for(lock, Patience, [&] { return isFound() || hasOutputEnded_; });
    // Asked again, since the wait also stops at the time limit or at the end of the output.
    if (!isFound()) {
        fail(Base::Format("never printed \"{0}\"", text));
    }
    return lines_[nextLine_++];
}

std::vector<std::string> ChildProcess::Lines(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> found = lines_;
    std::erase_if(found, [&](const std::string& line) { return !contains(line, text); });
    return found;
}

void ChildProcess::Signal(int number) const {
    // Once it has been reaped, the id may be another's.
    if (!exitCode_) {
        ::kill(id_, number);
    }
}

void ChildProcess::WaitUntilCatching(int number) const {
    // Nothing tells of a handler as it is set, so the kernel's account of them is read until it has this one. Until
    // the program has replaced the copy of this process that started it, that account is of the copy's handlers.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    // The mask's lowest bit is signal 1, so SIGTERM, which is 15, has bit 14, or hexadecimal 4000.
    const std::uint64_t bit = std::uint64_t{1} << (number - 1);
    const auto isCaught = [&] {
        std::error_code failure;
        const bool isProgram = std::filesystem::equivalent(Base::Format("/proc/{0}/exe", id_), name_, failure);
        return isProgram && (std::stoull(Status("SigCgt"), nullptr, 16) & bit) != 0;
    };
    while (!isCaught()) {
        // The lock lasts through the body of the `if`, as `fail` reads the lines.
        if (const std::lock_guard lock(mutex_); hasOutputEnded_ || std::chrono::steady_clock::now() > deadline) {
            fail(Base::Format("never caught signal {0}", number));
        }
        std::this_thread::yield();
    }
}

int ChildProcess::Wait() {
    if (std::unique_lock lock(mutex_); !changed_.wait_for(lock, Patience, [&] { return hasOutputEnded_; })) {
        fail("did not end");
    }
    reap();
    return *exitCode_;
}

int ChildProcess::Terminate() {
    Signal(SIGTERM);
    return Wait();
}

std::string ChildProcess::Status(std::string_view field) const {
    std::ifstream status(Base::Format("/proc/{0}/status", id_));
    for (std::string line; std::getline(status, line);) {
        // The colon belongs to the match, so a longer field name with the same beginning is not
        // taken for this one.
        if (line.starts_with(Base::Format("{0}:", field))) {
            return std::string(Base::Trim(std::string_view(line).substr(field.size() + 1)));
        }
    }
    throw Base::StateError(Base::Format("{0} has no status {1}", name_, field));
}

void ChildProcess::read(Base::FileDescriptor output) {
    std::string unfinished;
    std::array<char, 4096> buffer{};
    for (ssize_t size = 0; (size = TEMP_FAILURE_RETRY(::read(output.Number(), buffer.data(), buffer.size()))) > 0;) {
        // The last piece has no line break yet and waits for the next read: "ab\ncd" gives the
        // line "ab" and keeps "cd", and "e\n" then completes "cde".
        const auto pieces = Base::Split(unfinished.append(buffer.data(), static_cast<std::size_t>(size)), '\n');
        unfinished = pieces.back();
        const std::lock_guard lock(mutex_);
        lines_.insert(lines_.end(), pieces.begin(), pieces.end() - 1);
        changed_.notify_all();
    }
    const std::lock_guard lock(mutex_);
    // A last line without a line break still counts.
    if (!unfinished.empty()) {
        lines_.push_back(unfinished);
    }
    hasOutputEnded_ = true;
    changed_.notify_all();
}

void ChildProcess::reap() {
    if (!exitCode_) {
        int status = 0;
        TEMP_FAILURE_RETRY(::waitpid(id_, &status, 0));
        reader_.join();
        // A program killed by SIGTERM, signal 15, gives 143.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
}

/// With the lock held, or after the reader has ended.
void ChildProcess::fail(const std::string& problem) const {
    throw Base::Error(Base::Format("{0} {1}. Its output:\n{2}", name_, problem, Base::Join(lines_, "\n")));
}

} // namespace Support
