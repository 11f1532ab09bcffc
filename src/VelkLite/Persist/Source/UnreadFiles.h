#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Tech::Velk::Persist::Source {

/// Protects the files that a `FileTextSource` could not read. The game takes such a record for missing and starts it
/// afresh, yet the file may be sound: a wrong key or a passing fault of the disk looks the same as damage.
///
/// Filled while the source loads, and from then on used by the writer thread alone.
class UnreadFiles : public std::enable_shared_from_this<UnreadFiles> {
public:
    explicit UnreadFiles(std::string folder) : folder_(std::move(folder)) {}

    void Add(std::string name) { names_.insert(std::move(name)); }

    /// For a folder that could not be listed.
    void AddAll() { isAll_ = true; }

    /// Call it before the file `name` is deleted. Keeps a copy of an unread file, or throws. A write of `name` that
    /// waits is dropped, since the deletion is newer, and the writes of other names that wait are tried again.
    void Rescue(const std::string& name);

    /// Runs `write`, which replaces the file `name`, once a copy of an unread file is kept. While the copy cannot be
    /// made, the newest write of each name waits here, and is tried again before each later change in the folder and
    /// once more when the game quits; the first failure is thrown.
    void Replace(const std::string& name, std::function<void()> write);

    /// Runs the writes that wait for a copy that can now be made.
    void RetryWaiting();

private:
    /// Keeps a copy of an unread file, or throws.
    void keep(const std::string& name);

    const std::string folder_;
    std::set<std::string> names_;
    bool isAll_ = false;
    std::set<std::string> rescued_;
    std::map<std::string, std::function<void()>> waiting_;
    bool isRetriedAtQuit_ = false;
};

} // namespace Tech::Velk::Persist::Source
