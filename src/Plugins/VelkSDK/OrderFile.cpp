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
    std::optional<Base::Error> damage;
    const auto load = [&] { orders_ = read(damage); };

    // Twice, since a passing fault of the disk must not cost the player the orders in a sound file.
    if (const auto error = Base::Try(load) ? Base::Try(load) : std::nullopt) {
        Log::Error("[IAP] Cannot read the order file {0}: {1}", path_, error->Message());
        isUnread_ = true;
        moveAside();
    } else if (damage) {
        // The orders that can be read are still offered, and a copy keeps those that cannot.
        Log::Error("[IAP] Cannot read an order in the file {0}: {1}", path_, damage->Message());
        if (Base::Try([&] { Log::Info("[IAP] The order file is kept as {0}", Base::CopyAside(path_)); })) {
            isUnread_ = true;
        }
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
    std::erase_if(orders_, [&](const QueuedOrder& order) { return order.Id == id; });
    write();
}

bool OrderFile::IsBehind() const {
    const std::scoped_lock lock(mutex_);
    return isBehind_;
}

void OrderFile::CatchUp() {
    const std::scoped_lock lock(mutex_);
    if (isBehind_) {
        write();
    }
}

std::vector<QueuedOrder> OrderFile::read(std::optional<Base::Error>& damage) const {
    // This form throws when it cannot tell: a file that is wrongly taken for missing would be overwritten.
    if (!std::filesystem::exists(path_)) {
        return {};
    }
    const std::string text = DataUtils::Decode(Base::ReadAllText(path_), keys_);

    // The parser's own message would quote the text, purchase tokens and all.
    Base::Json json;
    if (Base::Try([&] { json = Base::ParseJson(text); }) || !json.is_object()) {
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
        isUnread_ = false;
    });
    if (error) {
        Log::Error(*error, "[IAP] No order can be saved until the unread order file is out of the way");
    }
    return !error;
}

void OrderFile::write() {
    isBehind_ = true;
    if (isUnread_ && !moveAside()) {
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
