#pragma once

#include "Plugins/VelkSDK/Data/Records.h"

#include <mutex>

namespace Tech::Velk::SDK::Orvan {

struct QueuedOrder {
    std::string Id;
    Data::VelkIAPOrderRecord Record;
};

/// The order queue on the disk: one scrambled JSON object, replaced whole. Failures are logged. Any thread.
class OrderFile {
public:
    OrderFile(std::string path, std::vector<std::string> keys) : path_(std::move(path)), keys_(std::move(keys)) {}

    /// Call it first. A file that cannot be read gives no orders and is moved aside; for as long as even that fails,
    /// nothing is written.
    std::vector<QueuedOrder> Load();

    void Save(std::vector<QueuedOrder> queue);

    /// Writes an order that is on its way to the queue. It stays in the file until a `Save` has included it.
    void Append(QueuedOrder order);

    /// Whether the latest write failed.
    bool IsBehind() const;

    /// Tries a write that failed again.
    void CatchUp();

private:
    std::vector<QueuedOrder> read() const;
    bool moveAside();
    void write();

    const std::string path_;
    const std::vector<std::string> keys_;

    /// Held during a write, so that an older content never replaces a newer.
    mutable std::mutex mutex_;
    std::vector<QueuedOrder> queue_;
    std::vector<QueuedOrder> arrivals_;
    bool isUnread_ = false;
    bool isBehind_ = false;
    bool isFolderSynced_ = false;
};

} // namespace Tech::Velk::SDK::Orvan
