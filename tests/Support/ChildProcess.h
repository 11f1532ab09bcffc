#pragma once

#include "Base/Files.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Support {

/// A running program whose standard output and error are followed line by line. It never outlives this object or
/// this process. A wait that lasts a minute throws, with the output so far.
///
/// A sanitizer's report in the output goes to `Base::ReportUnhandled`, and so fails the test.
class ChildProcess {
public:
    /// The program's path, then its arguments.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();

    /// The next line that contains `text`; each call goes on from the line that the last one found.
    /// Throws if the program ends first.
    std::string WaitForLine(std::string_view text);

    /// The lines so far that contain `text`.
    std::vector<std::string> Lines(std::string_view text = {}) const;

    void Signal(int number) const;

    /// Waits until the program has a handler for the signal `number`. Throws if it ends first.
    void WaitUntilCatching(int number) const;

    /// Waits for the end and for all output. Gives the exit code, or 128 plus the signal that killed it.
    int Wait();

    /// SIGTERM, then `Wait`.
    int Terminate();

    /// A field of the kernel's status of the running program, such as "VmHWM".
    std::string Status(std::string_view field) const;

private:
    void read(Base::FileDescriptor output);
    void reap();
    [[noreturn]] void fail(const std::string& problem) const;

    const std::string name_;
    pid_t id_ = 0;
    std::optional<int> exitCode_;
    std::size_t nextLine_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool hasOutputEnded_ = false;
    std::thread reader_;
};

} // namespace Support
