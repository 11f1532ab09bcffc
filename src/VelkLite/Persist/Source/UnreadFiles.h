#pragma once

#include <set>
#include <string>

namespace Tech::Velk::Persist::Source {

/// Protects the files that a `FileTextSource` could not read. The game takes such a record for missing and starts it
/// afresh, yet the file may be sound: a wrong key or a passing fault of the disk looks the same as damage.
///
/// Filled while the source loads, and from then on used by the writer thread alone.
class UnreadFiles {
public:
    explicit UnreadFiles(std::string folder) : folder_(std::move(folder)) {}

    void Add(std::string name) { names_.insert(std::move(name)); }

    /// For a folder that could not be listed.
    void AddAll() { isAll_ = true; }

    /// Call it before the file `name` is replaced or deleted. Keeps a copy of an unread file, or throws.
    void Rescue(const std::string& name);

private:
    const std::string folder_;
    std::set<std::string> names_;
    bool isAll_ = false;
    std::set<std::string> rescued_;
};

} // namespace Tech::Velk::Persist::Source
