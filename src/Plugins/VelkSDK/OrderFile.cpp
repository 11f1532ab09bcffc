#include "Plugins/VelkSDK/OrderFile.h"

#include "Base/Files.h"
#include "Base/Immortal.h"
#include "Base/Json.h"
#include "Base/MainLoop.h"
#include "Base/Strings.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/IOUtils.h"

#include <charconv>
#include <map>

namespace Tech::Velk::SDK::Orvan {
namespace {

namespace fs = std::filesystem;
using Utils::DataUtils;

constexpr std::string_view SideInfix = ".~changes-";

struct State {
    std::mutex Mutex;
    std::map<std::string, std::weak_ptr<OrderFile>> OpenFiles;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

/// The numbers of the files beside `file`, the lowest first.
std::vector<int> numbersBeside(const fs::path& file) {
    const auto list = [&] {
        const fs::path folder = file.parent_path();
        const std::string prefix = file.filename().native() + std::string(SideInfix);
        std::vector<int> numbers;
        std::error_code failure;
        if (fs::exists(folder, failure)) {
            for (fs::directory_iterator entry(folder, failure); !failure && entry != fs::end(entry);
                 entry.increment(failure)) {
                const std::string name = entry->path().filename();
                const char* const end = name.data() + name.size();
                int number = 0;
                if (name.starts_with(prefix) &&
                    std::from_chars(name.data() + prefix.size(), end, number) == std::from_chars_result{end, {}} &&
                    number > 0) {
                    numbers.push_back(number);
                }
            }
        }
        if (failure) {
            throw Base::IOError(Base::Format("Cannot list {0}: {1}", folder, failure.message()));
        }
        std::ranges::sort(numbers);
        return numbers;
    };
    // Once more, as a read is, so that a passing fault does not hold up every write of the run.
    try {
        return list();
    } catch (const Base::IOError&) {
        return list();
    }
}

template <class Changes>
void applyChanges(std::vector<QueuedOrder>& orders, const Changes& changes) {
    for (const auto& [id, record] : changes) {
        const auto found = std::ranges::find(orders, id, &QueuedOrder::Id);
        if (!record) {
            if (found != orders.end()) {
                orders.erase(found);
            }
        } else if (found != orders.end()) {
            found->Record = *record;
        } else {
            orders.push_back({id, *record});
        }
    }
}

} // namespace

OrderFile::OrderFile(std::string path, std::vector<std::string> keys) : path_(std::move(path)), keys_(std::move(keys)) {
    load();
    if (isBehind()) {
        write();
    }
}

std::shared_ptr<OrderFile> OrderFile::Open(const std::string& path, std::vector<std::string> keys) {
    const std::scoped_lock lock(state().Mutex);
    std::weak_ptr<OrderFile>& known = state().OpenFiles[path];
    auto file = known.lock();
    if (!file) {
        known = file = std::make_shared<OrderFile>(path, std::move(keys));
        Base::MainLoop::AtShutdown([known] {
            if (const auto open = known.lock()) {
                open->CatchUp();
                open->reportUnsaved();
            }
        });
    }
    return file;
}

void OrderFile::load() {
    if (!main_) {
        readMain();
    }
    if (!isListed_) {
        listSides();
    }
    for (Side& side : sides_) {
        if (!side.Changes) {
            readSide(side);
        }
    }
    refold();
    isRead_ =
        main_ && isListed_ && std::ranges::all_of(sides_, [](const Side& side) { return side.Changes.has_value(); });
    if (isRead_) {
        // From now on the orders in memory are all there are, and the file is to hold them all.
        main_.reset();
        isMainBehind_ = isMainBehind_ || !sides_.empty() || isOwnOnDisk_;
    }
}

void OrderFile::readMain() {
    std::optional<std::string> text;
    if (const auto error = Base::Try([&] { text = Base::ReadTextIfAny(path_); })) {
        // A fault of the disk is no sign of damage: the file may be sound, and hold paid orders.
        mainUnread_.Happened(*error, "[IAP] Cannot read the order file {0}, which is kept and read again later: {1}",
                             path_, error->Message());
        return;
    }
    mainUnread_.Ended("[IAP] The order file {0} is read at last", path_);

    std::optional<Base::Error> damage;
    std::vector<Change> read;
    if (const auto error = text ? Base::Try([&] { read = decode(*text, false, damage); }) : std::nullopt) {
        Log::Error("[IAP] Cannot read the order file {0}: {1}", path_, error->Message());
        isDamaged_ = true;
        moveAside();
    } else if (damage) {
        // The orders that can be read are still offered, and a copy keeps those that cannot.
        Log::Error("[IAP] Cannot read an order in the file {0}: {1}", path_, damage->Message());
        if (Base::Try([&] { Log::Info("[IAP] The order file is kept as {0}", Base::CopyAside(path_)); })) {
            isDamaged_ = true;
        }
        isMainBehind_ = true;
    }
    main_.emplace();
    applyChanges(*main_, read);
}

void OrderFile::listSides() {
    std::vector<int> numbers;
    if (const auto error = Base::Try([&] { numbers = numbersBeside(path_); })) {
        listFault_.Happened(*error,
                            "[IAP] Cannot tell which changes of the order file {0} are kept beside it, so none can be "
                            "kept there until it can: {1}",
                            path_, error->Message());
        return;
    }
    listFault_.Ended("[IAP] The folder of the order file {0} is listed at last", path_);
    isListed_ = true;
    for (const int number : numbers) {
        sides_.emplace_back(number);
    }
    ownNumber_ = numbers.empty() ? 1 : numbers.back() + 1;
}

void OrderFile::readSide(Side& side) {
    const std::string path = sidePath(side.Number);
    std::optional<std::string> text;
    if (const auto error = Base::Try([&] { text = Base::ReadTextIfAny(path); })) {
        side.Unread.Happened(
            *error, "[IAP] Cannot read {0}, which holds changes of the order file and is read again later: {1}", path,
            error->Message());
        return;
    }
    side.Unread.Ended("[IAP] {0} is read at last", path);

    // One that cannot be decoded is moved aside instead of removed, so that it may still be rescued.
    std::optional<Base::Error> damage;
    side.Changes.emplace();
    if (const auto error = text ? Base::Try([&] { *side.Changes = decode(*text, true, damage); }) : std::nullopt) {
        damage = error;
    }
    if (damage) {
        Log::Error("[IAP] Cannot read a change in {0}: {1}", path, damage->Message());
        side.IsDamaged = true;
    }
}

void OrderFile::refold() {
    // Only those that no unread file can change: an unread one may remove what those below it hold.
    std::vector<QueuedOrder> orders;
    if (isListed_) {
        const auto unread =
            std::ranges::find_if(sides_.rbegin(), sides_.rend(), [](const Side& side) { return !side.Changes; });
        if (unread == sides_.rend() && main_) {
            orders = *main_;
        }
        for (auto side = unread.base(); side != sides_.end(); ++side) {
            applyChanges(orders, *side->Changes);
        }
    }
    applyChanges(orders, own_);
    orders_ = std::move(orders);
}

void OrderFile::change(Change change) {
    applyChanges(orders_, std::array{change});
    if (std::ranges::find(unsaved_, change.Id) == unsaved_.end()) {
        unsaved_.push_back(change.Id);
    }
    if (const auto same = std::ranges::find(own_, change.Id, &Change::Id); same != own_.end()) {
        *same = std::move(change);
    } else {
        own_.push_back(std::move(change));
    }
    isMainBehind_ = isOwnBehind_ = true;
    write();
}

std::vector<QueuedOrder> OrderFile::Orders() const {
    const std::scoped_lock lock(mutex_);
    return orders_;
}

void OrderFile::Add(QueuedOrder order) {
    const std::scoped_lock lock(mutex_);
    if (std::ranges::find(orders_, order.Id, &QueuedOrder::Id) == orders_.end()) {
        change({std::move(order.Id), std::move(order.Record)});
    } else if (isBehind()) {
        write();
    }
}

void OrderFile::Update(const QueuedOrder& order) {
    const std::scoped_lock lock(mutex_);
    if (std::ranges::find(orders_, order.Id, &QueuedOrder::Id) != orders_.end()) {
        change({order.Id, order.Record});
    }
}

void OrderFile::Remove(const std::string& id) {
    const std::scoped_lock lock(mutex_);
    // Also for an order that is not here: an unread file may hold it.
    change({id, std::nullopt});
}

bool OrderFile::IsBehind() const {
    const std::scoped_lock lock(mutex_);
    return isBehind();
}

bool OrderFile::isBehind() const {
    // While the file is unread, reading it is what puts it right.
    return isOwnBehind_ || (isRead_ && (isMainBehind_ || !sides_.empty() || isOwnOnDisk_));
}

bool OrderFile::IsUnread() const {
    const std::scoped_lock lock(mutex_);
    return !isRead_;
}

void OrderFile::ReadAgain() {
    const std::scoped_lock lock(mutex_);
    if (!isRead_) {
        load();
        if (isRead_ && isBehind()) {
            write();
        }
    }
}

void OrderFile::CatchUp() {
    const std::scoped_lock lock(mutex_);
    if (!isRead_) {
        load();
    }
    if (isBehind()) {
        write();
    }
}

std::vector<OrderFile::Change> OrderFile::decode(const std::string& text, bool mayRemove,
                                                 std::optional<Base::Error>& damage) const {
    // The parser's own message would quote the text, purchase tokens and all.
    Base::Json json;
    if (Base::Try([&] { json = Base::ParseJson(DataUtils::Decode(text, keys_)); }) || !json.is_object()) {
        throw Base::FormatError("It is damaged, or was written with other keys");
    }

    std::vector<Change> changes;
    damage.reset();
    for (const auto& [id, record] : json.items()) {
        const auto error = Base::Try([&] {
            if (mayRemove && record.is_null() && !id.empty()) {
                changes.push_back({id, std::nullopt});
                return;
            }
            auto read = Base::JsonReader(record, nullptr, id).As<Data::VelkIAPOrderRecord>();

            // No result could name such an order, so it would hold up all others for ever.
            if (id.empty() || read.Order.orderId != id) {
                throw Base::FormatError(Base::Format("The record \"{0}\" does not hold that order", id));
            }
            changes.push_back({id, std::move(read)});
        });
        if (error && !damage) {
            damage = error;
        }
    }
    return changes;
}

bool OrderFile::moveAside() {
    const auto error = Base::Try([&] {
        if (std::filesystem::exists(path_)) {
            Log::Info("[IAP] The order file is kept as {0}", Base::MoveAside(path_));
        }
        isDamaged_ = false;
    });
    // No end to tell: a move that succeeds says so above, and the file is then out of the way for good.
    if (error) {
        moveFault_.Happened(*error, "[IAP] The unread order file cannot be moved out of the way, so the orders are "
                                    "kept beside it until it can");
    }
    return !error;
}

void OrderFile::write() {
    const bool canWriteMain = isRead_ && (!isDamaged_ || moveAside());

    // Written first, so that the file never holds a change that an older one beside it would undo.
    if (isOwnBehind_ && (!canWriteMain || !sides_.empty() || isOwnOnDisk_) && !writeOwnSide()) {
        return;
    }
    if (canWriteMain && (!isMainBehind_ || writeMain())) {
        removeSides();
    } else if (canWriteMain && isOwnBehind_ && !isOwnOnDisk_) {
        // The file did not take it, so that what it lacks waits beside it rather than only in memory.
        writeOwnSide();
    }
}

bool OrderFile::writeMain() {
    Base::Json json = Base::Json::object();
    for (const QueuedOrder& order : orders_) {
        json[order.Id] = Base::ToJson(order.Record);
    }
    isMainBehind_ = !Utils::IOUtils::WriteFile(path_, Base::AsBytes(DataUtils::Encode(Base::JsonText(json), keys_)));
    if (!isMainBehind_) {
        saved();
    }
    return !isMainBehind_;
}

bool OrderFile::writeOwnSide() {
    // Without a list of those beside the file, no number is known to be above them all.
    if (!isListed_) {
        return false;
    }
    Base::Json json = Base::Json::object();
    for (const auto& [id, record] : own_) {
        json[id] = record ? Base::ToJson(*record) : Base::Json();
    }
    const std::string path = sidePath(ownNumber_);
    if (!std::exchange(isOwnSaid_, true)) {
        Log::Info("[IAP] Changes of the order file are kept beside it, in {0}, until it takes them", path);
    }
    // Even a write that fails may have put it there.
    isOwnOnDisk_ = true;
    isOwnBehind_ = !Utils::IOUtils::WriteFile(path, Base::AsBytes(DataUtils::Encode(Base::JsonText(json), keys_)));
    if (!isOwnBehind_) {
        saved();
    }
    return !isOwnBehind_;
}

bool OrderFile::removeSides() {
    // The lowest first, since each has the last word over all below it on the orders it names.
    while (!sides_.empty()) {
        if (!removeSide(sides_.front().Number, sides_.front().IsDamaged)) {
            return false;
        }
        sides_.pop_front();
    }
    if (isOwnOnDisk_ && !removeSide(ownNumber_, false)) {
        return false;
    }
    isOwnOnDisk_ = isOwnBehind_ = false;
    own_.clear();
    removalFault_.Ended("[IAP] The order file has taken all the changes kept beside it");
    return true;
}

bool OrderFile::removeSide(int number, bool isDamaged) {
    const std::string path = sidePath(number);
    const auto error = Base::Try([&] {
        if (!isDamaged) {
            fs::remove(path);
            Base::SyncFolder(fs::path(path).parent_path());
        } else if (fs::exists(path)) {
            Log::Info("[IAP] {0} is kept as {1}", path, Base::MoveAside(path));
        }
    });
    if (error) {
        removalFault_.Happened(
            *error, "[IAP] Cannot remove {0}, so the changes of the order file are kept beside it until it can: {1}",
            path, error->Message());
    }
    return !error;
}

void OrderFile::saved() {
    unsaved_.clear();

    // A new folder outlasts a power cut only once its own entry is on the disk too.
    if (!isFolderSynced_) {
        const auto folder = std::filesystem::path(path_).parent_path();
        isFolderSynced_ = !Base::Try([&] { Base::SyncFolder(folder.parent_path()); });
    }
}

void OrderFile::reportUnsaved() const {
    const std::scoped_lock lock(mutex_);
    if (unsaved_.empty()) {
        return;
    }
    std::vector<std::string> changes;
    for (const std::string& id : unsaved_) {
        const bool isQueued = std::ranges::find(orders_, id, &QueuedOrder::Id) != orders_.end();
        changes.push_back(Base::Format("{0} {1}", id, isQueued ? "queued" : "removed"));
    }
    Log::Error("[IAP] The disk has not taken these changes of the order queue, which are lost at quit: {0}",
               Base::Join(changes, ", "));
}

std::string OrderFile::sidePath(int number) const {
    return Base::Format("{0}{1}{2}", path_, SideInfix, number);
}

} // namespace Tech::Velk::SDK::Orvan
