#include "Plugins/VelkSDK/OrderFile.h"

#include "Base/Files.h"
#include "Base/Immortal.h"
#include "Base/Json.h"
#include "Base/MainLoop.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/IOUtils.h"

#include <map>

namespace Tech::Velk::SDK::Orvan {
namespace {

using Utils::DataUtils;

struct State {
    std::mutex Mutex;
    std::map<std::string, std::weak_ptr<OrderFile>> OpenFiles;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

OrderFile::OrderFile(std::string path, std::vector<std::string> keys) : path_(std::move(path)), keys_(std::move(keys)) {
    load();
    if (isBehind_) {
        write();
    }
}

void OrderFile::load() {
    std::optional<std::string> text;
    if (const auto error = Base::Try([&] { text = Base::ReadTextIfAny(path_); })) {
        // A fault of the disk is no sign of damage: the file may be sound, and hold paid orders.
        if (!std::exchange(isUnread_, true)) {
            Log::Error("[IAP] Cannot read the order file {0}, which is kept and read again later: {1}", path_,
                       error->Message());
        }
        return;
    }
    if (std::exchange(isUnread_, false)) {
        Log::Info("[IAP] The order file {0} is read at last", path_);
    }

    std::optional<Base::Error> damage;
    std::vector<QueuedOrder> read;
    if (const auto error = text ? Base::Try([&] { read = decode(*text, damage); }) : std::nullopt) {
        Log::Error("[IAP] Cannot read the order file {0}: {1}", path_, error->Message());
        isDamaged_ = true;
        moveAside();
    } else if (damage) {
        // The orders that can be read are still offered, and a copy keeps those that cannot.
        Log::Error("[IAP] Cannot read an order in the file {0}: {1}", path_, damage->Message());
        if (Base::Try([&] { Log::Info("[IAP] The order file is kept as {0}", Base::CopyAside(path_)); })) {
            isDamaged_ = true;
        }
        isBehind_ = true;
    }
    merge(std::move(read));
}

void OrderFile::merge(std::vector<QueuedOrder> read) {
    // Those added while the file was unread are the newer.
    for (QueuedOrder& order : orders_) {
        if (const auto same = std::ranges::find(read, order.Id, &QueuedOrder::Id); same != read.end()) {
            *same = std::move(order);
        } else {
            read.push_back(std::move(order));
        }
    }
    std::erase_if(read, [&](const QueuedOrder& order) { return removedUnread_.contains(order.Id); });
    removedUnread_.clear();
    orders_ = std::move(read);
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
            }
        });
    }
    return file;
}

std::vector<QueuedOrder> OrderFile::Orders() const {
    const std::scoped_lock lock(mutex_);
    return orders_;
}

void OrderFile::Add(QueuedOrder order) {
    const std::scoped_lock lock(mutex_);
    if (std::ranges::find(orders_, order.Id, &QueuedOrder::Id) == orders_.end()) {
        orders_.push_back(std::move(order));
        isBehind_ = true;
    }
    if (isBehind_) {
        write();
    }
}

void OrderFile::Update(const QueuedOrder& order) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = std::ranges::find(orders_, order.Id, &QueuedOrder::Id); found != orders_.end()) {
        *found = order;
        write();
    }
}

void OrderFile::Remove(const std::string& id) {
    const std::scoped_lock lock(mutex_);
    if (isUnread_) {
        removedUnread_.insert(id);
    }
    std::erase_if(orders_, [&](const QueuedOrder& order) { return order.Id == id; });
    write();
}

bool OrderFile::IsBehind() const {
    const std::scoped_lock lock(mutex_);
    return isBehind_;
}

bool OrderFile::IsUnread() const {
    const std::scoped_lock lock(mutex_);
    return isUnread_;
}

void OrderFile::ReadAgain() {
    const std::scoped_lock lock(mutex_);
    if (isUnread_) {
        load();
        if (!isUnread_ && isBehind_) {
            write();
        }
    }
}

void OrderFile::CatchUp() {
    const std::scoped_lock lock(mutex_);
    if (isUnread_) {
        load();
    }
    if (isBehind_) {
        write();
    }
}

std::vector<QueuedOrder> OrderFile::decode(const std::string& text, std::optional<Base::Error>& damage) const {
    // The parser's own message would quote the text, purchase tokens and all.
    Base::Json json;
    if (Base::Try([&] { json = Base::ParseJson(DataUtils::Decode(text, keys_)); }) || !json.is_object()) {
        throw Base::FormatError("It is damaged, or was written with other keys");
    }

    std::vector<QueuedOrder> orders;
    damage.reset();
    for (const auto& [id, record] : json.items()) {
        const auto error = Base::Try([&] {
            QueuedOrder order{id, Base::JsonReader(record, nullptr, id).As<Data::VelkIAPOrderRecord>()};

            // No result could name such an order, so it would hold up all others for ever.
            if (id.empty() || order.Record.Order.orderId != id) {
                throw Base::FormatError(Base::Format("The record \"{0}\" does not hold that order", id));
            }
            orders.push_back(std::move(order));
        });
        if (error && !damage) {
            damage = error;
        }
    }
    return orders;
}

bool OrderFile::moveAside() {
    const auto error = Base::Try([&] {
        if (std::filesystem::exists(path_)) {
            Log::Info("[IAP] The order file is kept as {0}", Base::MoveAside(path_));
        }
        isDamaged_ = false;
    });
    if (error) {
        Log::Error(*error, "[IAP] No order can be saved until the unread order file is out of the way");
    }
    return !error;
}

void OrderFile::write() {
    isBehind_ = true;
    // Until the file is read, it may hold orders that are missing here.
    if (isUnread_ || (isDamaged_ && !moveAside())) {
        return;
    }
    Base::Json json = Base::Json::object();
    for (const QueuedOrder& order : orders_) {
        json[order.Id] = Base::ToJson(order.Record);
    }
    isBehind_ = !Utils::IOUtils::WriteFile(path_, Base::AsBytes(DataUtils::Encode(Base::JsonText(json), keys_)));

    // A new folder outlasts a power cut only once its own entry is on the disk too.
    if (!isBehind_ && !isFolderSynced_) {
        const auto folder = std::filesystem::path(path_).parent_path();
        isFolderSynced_ = !Base::Try([&] { Base::SyncFolder(folder.parent_path()); });
    }
}

} // namespace Tech::Velk::SDK::Orvan
