#include "VelkLite/Persist/Source/FolderWrites.h"

#include "Base/Files.h"
#include "Base/MainLoop.h"
#include "Base/Strings.h"
#include "VelkLite/Persist/DataPersistManager.h"
#include "VelkLite/Utils/PersistUtils.h"

#include <vector>

namespace Tech::Velk::Persist::Source {
namespace {

namespace fs = std::filesystem;
using Utils::PersistUtils;

/// Gives the waiting changes of a folder one more try, on the writer thread.
class RetryTask : public IPersistTask {
public:
    RetryTask(std::string folder, std::shared_ptr<FolderWrites> writes)
        : folder_(std::move(folder)), writes_(std::move(writes)) {}

    // No record can have a reserved name.
    std::string Id() const override { return Base::Format("{0}retry", PersistUtils::ReservedPrefix); }
    std::string Scope() const override { return folder_; }
    void Execute() override { writes_->RetryAtQuit(); }

private:
    const std::string folder_;
    const std::shared_ptr<FolderWrites> writes_;
};

} // namespace

std::uint64_t FolderWrites::Changed(const std::string& name) {
    const std::lock_guard lock(mutex_);
    return ++records_[name].Changes;
}

void FolderWrites::Run(const std::string& name, std::uint64_t number, std::function<void()> change) {
    // This change is newer than any that waits for the same file.
    waiting_.erase(name);
    retryAll();
    attempt(name, {number, std::move(change)});
    endFaultIfSaved();
}

void FolderWrites::RetryAtQuit() {
    retryAll();
    endFaultIfSaved();
    if (!waiting_.empty()) {
        // The error line promised this try, and a release keeps no debug lines: without this, a loss would go unsaid.
        std::vector<std::string> names;
        for (const auto& [name, waiting] : waiting_) {
            names.push_back(name);
        }
        Log::Warn("The changes of these records in {0} are lost: {1}", folder_, Base::Join(names, ","));
    }
}

void FolderWrites::retryAll() {
    // Taken first: a change that fails again waits anew.
    for (auto& [name, waiting] : std::exchange(waiting_, {})) {
        attempt(name, std::move(waiting));
    }
}

void FolderWrites::endFaultIfSaved() {
    if (waiting_.empty()) {
        fault_.Ended("The changes in {0} are saved again", folder_);
    }
}

void FolderWrites::attempt(const std::string& name, Waiting waiting) {
    const auto error = Base::Try([&] {
        keep(name);
        waiting.Change();
    });
    noteDone(name, waiting.Number, error);
    if (!error) {
        return;
    }
    // The newest change waits rather than being lost, and without destroying a file that may still be rescued.
    fault_.Happened(*error, "{0}. The change is kept, and made again with the next change in {1} and at quit",
                    error->Message(), folder_);
    waiting_.insert_or_assign(name, std::move(waiting));
    if (!std::exchange(isRetriedAtQuit_, true)) {
        Base::MainLoop::AtShutdown([folder = folder_, self = shared_from_this()] {
            DataPersistManager::Append(Base::New<RetryTask>(folder, self));
        });
    }
}

void FolderWrites::noteDone(const std::string& name, std::uint64_t number, const std::optional<Base::Error>& failure) {
    const std::lock_guard lock(mutex_);
    Record& record = records_[name];
    if (failure) {
        record.Failed = number;
        record.Failure = failure;
    } else if (record.Saved = std::max(record.Saved, number); record.Saved == record.Changes) {
        records_.erase(name);
    }
}

bool FolderWrites::IsSaved(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    const auto found = records_.find(name);
    return found == records_.end() || found->second.Saved == found->second.Changes;
}

std::optional<Base::Error> FolderWrites::SaveError(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    const auto found = records_.find(name);
    const bool hasFailed = found != records_.end() && found->second.Failed == found->second.Changes &&
                           found->second.Saved < found->second.Changes;
    return hasFailed ? found->second.Failure : std::nullopt;
}

void FolderWrites::keep(const std::string& name) {
    if (!(isAllUnread_ || unread_.contains(name)) || rescued_.contains(name)) {
        return;
    }
    if (const fs::path file = fs::path(folder_) / name; !folder_.empty() && fs::is_regular_file(file)) {
        // A sub-folder, because any name beside the records could be some record's id.
        const fs::path shelter = fs::path(folder_) / Base::Format("{0}unread", PersistUtils::ReservedPrefix);
        fs::create_directory(shelter);
        // Copied, so that the record is still there if what is to replace it cannot be written.
        const fs::path kept = Base::CopyAside(file, shelter);
        Log::Warn("Unread data is kept as {0}", kept);
    }
    rescued_.insert(name);
}

} // namespace Tech::Velk::Persist::Source
