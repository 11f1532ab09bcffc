#pragma once

#include "Base/Error.h"
#include "Plugins/VelkSDK/Data/Records.h"

#include <memory>
#include <mutex>

namespace Tech::Velk::SDK::Orvan {

struct QueuedOrder {
    std::string Id;
    Data::VelkIAPOrderRecord Record;
};

/// The order queue on the disk: one scrambled JSON object, replaced whole. Each change names one order, so that no user
/// of the file can drop an order that only another knows of. Failures are logged. Any thread.
class OrderFile {
public:
    /// Reads the file. One that cannot be read gives no orders and is moved aside; for as long as even that fails,
    /// nothing is written. Where only some orders cannot be read, a copy of the file is kept and the others go on.
    OrderFile(std::string path, std::vector<std::string> keys);

    /// The object that all writers of `path` in this process share. It catches up at quit.
    static std::shared_ptr<OrderFile> Open(const std::string& path, std::vector<std::string> keys);

    std::vector<QueuedOrder> Orders() const;

    /// Keeps the record of an order that is there already.
    void Add(QueuedOrder order);

    /// Does not bring back an order that has been removed.
    void Update(const QueuedOrder& order);
    void Remove(const std::string& id);

    /// Whether the latest write failed.
    bool IsBehind() const;

    /// Tries a write that failed again.
    void CatchUp();

private:
    /// The orders that can be read. `damage` tells why the first of the others cannot.
    std::vector<QueuedOrder> read(std::optional<Base::Error>& damage) const;
    bool moveAside();
    void write();

    const std::string path_;
    const std::vector<std::string> keys_;

    /// Held during a write, so that an older content never replaces a newer.
    mutable std::mutex mutex_;
    std::vector<QueuedOrder> orders_;
    bool isUnread_ = false;
    bool isBehind_ = false;
    bool isFolderSynced_ = false;
};

} // namespace Tech::Velk::SDK::Orvan
