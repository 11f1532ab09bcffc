#include "VelkLite/Persist/Source/UnreadFiles.h"

#include "Base/Files.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/PersistUtils.h"

namespace Tech::Velk::Persist::Source {

namespace fs = std::filesystem;

void UnreadFiles::Rescue(const std::string& name) {
    if (!(isAll_ || names_.contains(name)) || rescued_.contains(name)) {
        return;
    }
    if (const fs::path file = fs::path(folder_) / name; !folder_.empty() && fs::is_regular_file(file)) {
        // A sub-folder, because any name beside the records could be some record's id.
        const fs::path shelter = fs::path(folder_) / Base::Format("{0}unread", Utils::PersistUtils::ReservedPrefix);
        fs::create_directory(shelter);
        // Copied, so that the record is still there if what is to replace it cannot be written.
        const fs::path kept = Base::CopyAside(file, shelter);
        Log::Warn("Unread data is kept as {0}", kept);
    }
    rescued_.insert(name);
}

} // namespace Tech::Velk::Persist::Source
