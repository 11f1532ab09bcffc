#pragma once

#include "Base/Error.h"
#include "Plugins/VelkSDK/Data/Records.h"

#include <memory>
#include <mutex>
#include <set>

namespace Tech::Velk::SDK::Orvan {

struct QueuedOrder {
    std::string Id;
    Data::VelkIAPOrderRecord Record;
};

/// The order queue on the disk: one scrambled JSON object, replaced whole. Each change names one order, so that no user
/// of the file can drop an order that only another knows of. Failures are logged. Any thread.
class OrderFile {
public:
    /// Reads the file. While the disk fails to read it, it stays where it is and nothing is written: see
    /// `ReadAgain`. One that reads but cannot be decoded gives no orders and is moved aside; for as long as even that
    /// fails, nothing is written. Where only some orders cannot be decoded, a copy of the file is kept and the others
    /// go on.
    OrderFile(std::string path, std::vector<std::string> keys);

    /// The object that all writers of `path` in this process share. It catches up at quit.
    static std::shared_ptr<OrderFile> Open(const std::string& path, std::vector<std::string> keys);

    std::vector<QueuedOrder> Orders() const;

    /// Keeps the record of an order that is there already.
    void Add(QueuedOrder order);

    /// Does not bring back an order that has been removed.
    void Update(const QueuedOrder& order);
    void Remove(const std::string& id);

    /// Whether the latest write failed, or is held back because the file is unread.
    bool IsBehind() const;

    /// Whether the file could not be read yet. Its orders are then missing from `Orders`.
    bool IsUnread() const;

    /// Tries to read a file that is unread. Once it reads, its orders come first, those added since follow, and
    /// those removed since stay removed; then whatever is behind is written.
    void ReadAgain();

    /// Tries a read and a write that failed again.
    void CatchUp();

private:
    void load();

    /// The orders that can be decoded from `text`. `damage` tells why the first of the others cannot.
    std::vector<QueuedOrder> decode(const std::string& text, std::optional<Base::Error>& damage) const;
    void merge(std::vector<QueuedOrder> read);
    bool moveAside();
    void write();

    const std::string path_;
    const std::vector<std::string> keys_;

    /// Held during a write, so that an older content never replaces a newer.
    mutable std::mutex mutex_;
    std::vector<QueuedOrder> orders_;

    /// The disk has not yet given the file's content.
    bool isUnread_ = false;
    std::set<std::string> removedUnread_;

    /// The file holds what cannot be decoded, and has yet to be moved aside or copied.
    bool isDamaged_ = false;
    bool isBehind_ = false;
    bool isFolderSynced_ = false;
};

} // namespace Tech::Velk::SDK::Orvan
