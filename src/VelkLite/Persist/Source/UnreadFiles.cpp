#include "VelkLite/Persist/Source/UnreadFiles.h"

#include "Base/Files.h"
#include "Base/MainLoop.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Persist/DataPersistManager.h"
#include "VelkLite/Utils/PersistUtils.h"

namespace Tech::Velk::Persist::Source {
namespace {

namespace fs = std::filesystem;
using Utils::PersistUtils;

/// Gives the waiting writes of a folder one more try, on the writer thread.
class RetryTask : public IPersistTask {
public:
    RetryTask(std::string folder, std::shared_ptr<UnreadFiles> unread)
        : folder_(std::move(folder)), unread_(std::move(unread)) {}

    // No record can have a reserved name.
    std::string Id() const override { return Base::Format("{0}unread", PersistUtils::ReservedPrefix); }
    std::string Scope() const override { return folder_; }
    void Execute() override { unread_->RetryWaiting(); }

private:
    const std::string folder_;
    const std::shared_ptr<UnreadFiles> unread_;
};

} // namespace

void UnreadFiles::Rescue(const std::string& name) {
    // This change is newer than any that waits for the same file.
    waiting_.erase(name);
    RetryWaiting();
    keep(name);
}

void UnreadFiles::Replace(const std::string& name, std::function<void()> write) {
    try {
        Rescue(name);
    } catch (...) {
        // The save waits rather than being lost, and without destroying the file that may still be rescued.
        waiting_.insert_or_assign(name, std::move(write));
        if (!std::exchange(isRetriedAtQuit_, true)) {
            Base::MainLoop::AtShutdown([folder = folder_, self = shared_from_this()] {
                DataPersistManager::Append(Base::New<RetryTask>(folder, self));
            });
        }
        throw;
    }
    write();
}

void UnreadFiles::RetryWaiting() {
    for (auto next = waiting_.begin(); next != waiting_.end();) {
        const std::string name = next->first;
        if (Base::Try([&] { keep(name); })) {
            ++next;
            continue;
        }
        const std::function<void()> write = std::move(next->second);
        next = waiting_.erase(next);
        if (const auto error = Base::Try(write)) {
            Log::Error(*error, "Save data error, name={0}, message={1}", name, error->Message());
        }
    }
}

void UnreadFiles::keep(const std::string& name) {
    if (!(isAll_ || names_.contains(name)) || rescued_.contains(name)) {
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
