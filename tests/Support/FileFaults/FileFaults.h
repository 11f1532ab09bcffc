#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// Makes file operations fail, or the process die at them. It stands between the program and the C library, so the
// code under test needs no hooks. Link `FileFaults`.
namespace Support {

/// While it lives, every operation on `folder` or anything in it, from any thread, is first put to `judge`, which
/// returns the `errno` to fail it with, or 0. One at a time.
///
/// The operations are "open", "list", "stat", "read" and "sync", and those that change files: "create", "write",
/// "rename" (with its target), "remove" and "mkdir". Writes are cut short, so that a file takes several and can be
/// caught half written.
class FileFaults {
public:
    using Judge = std::function<int(std::string_view operation, const std::filesystem::path& file)>;

    FileFaults(const std::filesystem::path& folder, Judge judge);
    ~FileFaults();

    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;
};

// Both run `action`, which must wait for its background work, and tell whether it got as far as the `n`-th operation
// in `folder`, counted from 1. To try every point, count up until the answer is false.

/// That operation fails with `EIO`.
bool FailAtOperation(const std::filesystem::path& folder, int n, const std::function<void()>& action);

/// `action` runs in a child process, which is killed just before that operation. Only those that change files are
/// counted: dying before any other leaves the same files as dying before the next change. The caller has no other
/// threads.
bool DieAtOperation(const std::filesystem::path& folder, int n, const std::function<void()>& action);

} // namespace Support
