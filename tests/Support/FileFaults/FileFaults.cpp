// The checked forms of the C library's functions are inline definitions, which would clash with those below.
#undef _FORTIFY_SOURCE

#include "Support/FileFaults/FileFaults.h"

#include "Base/Error.h"
#include "Base/Text.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdarg>
#include <mutex>

namespace fs = std::filesystem;

namespace {

// `Folder` ends with a slash, on which the comparison in `judge` relies.
struct Watch {
    std::string Folder;
    Support::FileFaults::Judge Judge;
};

// Held while a judge runs, so judges need no locking among themselves and the watch cannot be
// deleted under them. A judge must not call the functions below, which would take this mutex
// again. Both variables are initialised at compile time, as those functions may be called before
// any constructor of this program has run.
constinit std::mutex mutex;
constinit std::atomic<Watch*> watch = nullptr;

enum class Verdict { Unwatched, Pass, Fail };

Verdict judge(std::string_view operation, const char* path) {
    if (!watch) {
        return Verdict::Unwatched;
    }
    const std::lock_guard lock(mutex);
    // Read again under the lock, since the watch may have ended after the first look, which only
    // spares unwatched programs the mutex.
    const Watch* const current = watch;
    // The added slash lets the folder itself match while its neighbours do not: for "/tmp/a/",
    // "/tmp/a" is inside and "/tmp/ab" is not.
    if (!current || !(std::string(path) + "/").starts_with(current->Folder)) {
        return Verdict::Unwatched;
    }
    const int cause = current->Judge(operation, path);
    // Set after the judge, whose own calls may change `errno`. On a pass it is 0, so a caller of
    // `readdir` can tell the end of a folder from a failure.
    errno = cause;
    return cause != 0 ? Verdict::Fail : Verdict::Pass;
}

Verdict judge(std::string_view operation, int descriptor) {
    if (!watch) {
        return Verdict::Unwatched;
    }
    std::error_code ignored;
    // The kernel's link gives the path of an open file. Pipes and sockets have names such as
    // "pipe:[123]", which lie in no folder.
    return judge(operation, fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored).c_str());
}

bool fails(std::string_view operation, auto file) {
    return judge(operation, file) == Verdict::Fail;
}

bool changesFiles(std::string_view operation) {
    return operation == "create" || operation == "write" || operation == "rename" || operation == "remove" ||
           operation == "mkdir";
}

} // namespace

// Looks up the next definition in the library search order, the one that the functions below hide.
// A plain call by name would come back to them.
#define REAL(function) reinterpret_cast<decltype(&function)>(::dlsym(RTLD_NEXT, #function))

extern "C" {

int open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    // The mode is passed only with these flags, and reading an argument that is not there is
    // undefined. `O_TMPFILE` includes the bit of `O_DIRECTORY`, so all its bits are compared.
    const mode_t mode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return fails((flags & O_CREAT) != 0 ? "create" : "open", path) ? -1 : REAL(open)(path, flags, mode);
}

dirent* readdir(DIR* folder) {
    return fails("list", ::dirfd(folder)) ? nullptr : REAL(readdir)(folder);
}

int stat(const char* path, struct stat* status) noexcept {
    return fails("stat", path) ? -1 : REAL(stat)(path, status);
}

ssize_t read(int descriptor, void* data, size_t size) {
    return fails("read", descriptor) ? -1 : REAL(read)(descriptor, data, size);
}

ssize_t write(int descriptor, const void* data, size_t size) {
    const Verdict verdict = judge("write", descriptor);
    // In the watched folder 100 bytes go out as 92 and then 8. Up to 16 bytes go whole, so a
    // caller that writes on until nothing is left does finish.
    const bool isCut = verdict == Verdict::Pass && size > 16;
    return verdict == Verdict::Fail ? -1 : REAL(write)(descriptor, data, isCut ? size - 8 : size);
}

// Only a power cut could tell that it is left out, and the sweeps would wait for the disk thousands of times.
int fsync(int descriptor) {
    return fails("sync", descriptor) ? -1 : 0;
}

int rename(const char* from, const char* to) noexcept {
    return fails("rename", to) ? -1 : REAL(rename)(from, to);
}

int unlink(const char* path) noexcept {
    return fails("remove", path) ? -1 : REAL(unlink)(path);
}

int remove(const char* path) noexcept {
    return fails("remove", path) ? -1 : REAL(remove)(path);
}

int mkdir(const char* path, mode_t mode) noexcept {
    return fails("mkdir", path) ? -1 : REAL(mkdir)(path, mode);
}

} // extern "C"

namespace Support {

FileFaults::FileFaults(const fs::path& folder, Judge judge) {
    watch = new Watch{folder / "", std::move(judge)};
}

FileFaults::~FileFaults() {
    // Waits for a judge that is still running, since it may use variables of the function that
    // made this object.
    const std::lock_guard lock(mutex);
    delete watch.exchange(nullptr);
}

bool FailAtOperation(const fs::path& folder, int n, const std::function<void()>& action) {
    std::atomic<int> count = 0;
    // Only the `n`-th operation fails. Later ones pass, so the action's handling of the error runs
    // on real files.
    const FileFaults faults(folder, [&](auto, auto) { return ++count == n ? EIO : 0; });
    action();
    return count >= n;
}

bool DieAtOperation(const fs::path& folder, int n, const std::function<void()>& action) {
    const pid_t child = ::fork();
    // The judge counts down the child's own copy of `n`, and kills before the real function is
    // called. `_exit` leaves out the exit handlers and buffered output inherited from the parent,
    // which would otherwise take effect twice.
    if (child == 0) {
        const FileFaults faults(folder, [&](std::string_view operation, auto) {
            return changesFiles(operation) && --n == 0 ? ::kill(::getpid(), SIGKILL) : 0;
        });
        ::_exit(Base::Try(action) ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        throw Base::IOError::FromErrno("Cannot run a child process");
    }
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // This is the raw status of `waitpid`, in which an exit code of 1 reads as 256.
    if (!wasKilled && status != 0) {
        throw Base::StateError(Base::Format("The child process ended with status {0}", status));
    }
    return wasKilled;
}

} // namespace Support
