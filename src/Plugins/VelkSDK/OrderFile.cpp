#include "Plugins/VelkSDK/OrderFile.h"

#include "Base/Files.h"
#include "Base/Json.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/IOUtils.h"

namespace Tech::Velk::SDK::Orvan {
namespace {

using Utils::DataUtils;

bool contains(const std::vector<QueuedOrder>& orders, const std::string& id) {
    return std::ranges::find(orders, id, &QueuedOrder::Id) != orders.end();
}

} // namespace

std::vector<QueuedOrder> OrderFile::Load() {
    const std::scoped_lock lock(mutex_);
    const auto load = [&] { queue_ = read(); };

    // Twice, since a passing fault of the disk must not cost the player the orders in a sound file.
    if (const auto error = Base::Try(load) ? Base::Try(load) : std::nullopt) {
        Log::Error("[IAP] Cannot read the order file {0}: {1}", path_, error->Message());
        isUnread_ = true;
        moveAside();
    }
    return queue_;
}

void OrderFile::Save(std::vector<QueuedOrder> queue) {
    const std::scoped_lock lock(mutex_);
    queue_ = std::move(queue);
    std::erase_if(arrivals_, [&](const QueuedOrder& order) { return contains(queue_, order.Id); });
    write();
}

void OrderFile::Append(QueuedOrder order) {
    const std::scoped_lock lock(mutex_);
    if (!contains(queue_, order.Id) && !contains(arrivals_, order.Id)) {
        arrivals_.push_back(std::move(order));
        write();
    }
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

std::vector<QueuedOrder> OrderFile::read() const {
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
    for (const auto& [id, record] : json.items()) {
        orders.push_back({id, Base::JsonReader(record, nullptr, id).As<Data::VelkIAPOrderRecord>()});

        // No result could name such an order, so it would hold up all others for ever.
        if (id.empty() || orders.back().Record.Order.orderId != id) {
            throw Base::FormatError(Base::Format("The record \"{0}\" does not hold that order", id));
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
    for (const auto* orders : {&queue_, &arrivals_}) {
        for (const QueuedOrder& order : *orders) {
            json[order.Id] = Base::ToJson(order.Record);
        }
    }
    isBehind_ = !Utils::IOUtils::WriteFile(path_, Base::AsBytes(DataUtils::Encode(Base::JsonText(json), keys_)));

    // A new folder outlasts a power cut only once its own entry is on the disk too.
    if (!isBehind_ && !isFolderSynced_) {
        const auto folder = std::filesystem::path(path_).parent_path();
        isFolderSynced_ = !Base::Try([&] { Base::SyncFolder(folder.parent_path()); });
    }
}

} // namespace Tech::Velk::SDK::Orvan
