#pragma once

#include "Base/Error.h"
#include "VelkLite/Logger/LastingFault.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace Tech::Velk::Persist::Source {

/// What a `FileTextSource` has yet to get onto the disk.
///
/// A change waits here when it could not be made: the newest change of each record, tried again before each later
/// change in the folder and once more when the game quits. Its fault is logged once while it lasts, and what the last
/// try cannot make is logged as lost.
///
/// It also protects the files that the source could not read. The game takes such a record for missing and starts it
/// afresh, yet the file may be sound: a wrong key or a passing fault of the disk looks the same as damage. So before
/// such a file is replaced or deleted, a copy is kept in ".~unread"; while the copy cannot be made, the change waits.
///
/// The unread files are noted while the source loads. From then on the changes run on the writer thread, and the
/// source asks on the main thread which of them are saved.
class FolderWrites : public std::enable_shared_from_this<FolderWrites> {
public:
    explicit FolderWrites(std::string folder) : folder_(std::move(folder)) {}

    void AddUnread(std::string name) { unread_.insert(std::move(name)); }

    /// For a folder that could not be listed.
    void AddAllUnread() { isAllUnread_ = true; }

    /// Notes a change of the record `name`, and gives the number that its `Run` takes.
    std::uint64_t Changed(const std::string& name);

    /// Runs `change`, which writes or deletes the file `name`, once the waiting changes have had their try and a copy
    /// of an unread file is kept. If that fails, the change waits.
    void Run(const std::string& name, std::uint64_t number, std::function<void()> change);

    /// The waiting changes' last try, when the game quits: what still fails is logged as lost.
    void RetryAtQuit();

    /// Whether the newest change of `name` has been made.
    bool IsSaved(std::string_view name) const;

    /// Why the newest change of `name` could not be made, if it has been tried and failed.
    std::optional<Base::Error> SaveError(std::string_view name) const;

private:
    struct Record {
        std::uint64_t Changes = 0;
        std::uint64_t Saved = 0;
        std::uint64_t Failed = 0;
        std::optional<Base::Error> Failure;
    };

    struct Waiting {
        std::uint64_t Number = 0;
        std::function<void()> Change;
    };

    void retryAll();
    void attempt(const std::string& name, Waiting waiting);
    void endFaultIfSaved();
    /// Keeps a copy of an unread file, or throws.
    void keep(const std::string& name);
    void noteDone(const std::string& name, std::uint64_t number, const std::optional<Base::Error>& failure);

    const std::string folder_;
    std::set<std::string> unread_;
    bool isAllUnread_ = false;
    std::set<std::string> rescued_;
    std::map<std::string, Waiting> waiting_;
    bool isRetriedAtQuit_ = false;
    LastingFault fault_;

    mutable std::mutex mutex_; ///< Guards `records_`, which both threads use.
    std::map<std::string, Record, std::less<>> records_;
};

} // namespace Tech::Velk::Persist::Source
