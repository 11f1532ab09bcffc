#pragma once

#include "Base/Error.h"
#include "Plugins/VelkSDK/Data/Records.h"
#include "VelkLite/Logger/LastingFault.h"

#include <deque>
#include <memory>
#include <mutex>

namespace Tech::Velk::SDK::Orvan {

struct QueuedOrder {
    std::string Id;
    Data::VelkIAPOrderRecord Record;
};

/// The order queue on the disk: one scrambled JSON object, replaced whole. Each change names one order, so that no user
/// of the file can drop an order that only another knows of. Failures are logged. Any thread.
///
/// A change that the file cannot take, because the disk fails to give its content or to replace it, goes into a file
/// beside it, "<name>.~changes-<n>", so that a paid order is on the disk once `Add` returns. It has the same form as
/// the file, with null for an order that was removed. Each process that needs one writes its own, numbered above all
/// that are there, and so these rules keep every order that was paid and bring back none that was removed:
/// - an open reads the file, then those beside it from the lowest number up; for each order, the last of them that
///   names it has the last word;
/// - once all of them read, the file takes what they hold, and only then are they removed, the lowest first;
/// - while any of them is left, each change goes into the process's own before the file takes it.
/// A crash at any point of this leaves the disk meaning what it meant before or what it means after.
class OrderFile {
public:
    /// Reads the file, and those beside it. While the disk fails to read the file, it stays where it is and nothing is
    /// written over it: see `ReadAgain`. One that reads but cannot be decoded gives no orders and is moved aside; for
    /// as long as even that fails, it is left in place. Where only some orders cannot be decoded, a copy of the file is
    /// kept and the others go on. The same holds for those beside it.
    OrderFile(std::string path, std::vector<std::string> keys);

    /// The object that all writers of `path` in this process share. It catches up at quit, and logs what it could not
    /// put on the disk.
    static std::shared_ptr<OrderFile> Open(const std::string& path, std::vector<std::string> keys);

    /// While the file or one beside it is unread, only the orders that no unread file can change.
    std::vector<QueuedOrder> Orders() const;

    /// Keeps the record of an order that is there already.
    void Add(QueuedOrder order);

    /// Does not bring back an order that has been removed.
    void Update(const QueuedOrder& order);
    void Remove(const std::string& id);

    /// Whether a change is not yet where it belongs on the disk, and a write could put it there.
    bool IsBehind() const;

    /// Whether the disk has not yet given the file, or one beside it.
    bool IsUnread() const;

    /// Tries to read what is unread. Once all reads, `Orders` has the file's orders first, then those added beside it
    /// and since, less those removed; then whatever is behind is written.
    void ReadAgain();

    /// Tries a read and a write that failed again.
    void CatchUp();

private:
    /// The new record of an order, or nothing where it was removed.
    struct Change {
        std::string Id;
        std::optional<Data::VelkIAPOrderRecord> Record;
    };

    /// A file beside this one, from an earlier process.
    struct Side {
        int Number = 0;
        std::optional<std::vector<Change>> Changes;
        bool IsDamaged = false;
        LastingFault Unread;
    };

    bool isBehind() const;
    void load();
    void readMain();
    void listSides();
    void readSide(Side& side);
    void refold();
    void change(Change change);

    /// The changes that can be decoded from `text`. `damage` tells why the first of the others cannot.
    std::vector<Change> decode(const std::string& text, bool mayRemove, std::optional<Base::Error>& damage) const;
    bool moveAside();
    void write();
    bool writeMain();
    bool writeOwnSide();
    bool removeSides();
    bool removeSide(int number, bool isDamaged);
    void saved();
    void reportUnsaved() const;
    std::string sidePath(int number) const;

    const std::string path_;
    const std::vector<std::string> keys_;

    /// Held during a write, so that an older content never replaces a newer.
    mutable std::mutex mutex_;
    std::vector<QueuedOrder> orders_;

    /// Whether the file and all beside it have been read.
    bool isRead_ = false;

    /// The file's orders, until it and all beside it are read; nothing while the disk has not given them.
    std::optional<std::vector<QueuedOrder>> main_;
    LastingFault mainUnread_;

    /// The file holds what cannot be decoded, and has yet to be moved aside or copied.
    bool isDamaged_ = false;
    LastingFault moveFault_;
    bool isMainBehind_ = false;
    bool isFolderSynced_ = false;

    /// Those beside the file that are still on the disk, the lowest first, and whether the folder could be listed.
    std::deque<Side> sides_;
    bool isListed_ = false;
    LastingFault listFault_;
    LastingFault removalFault_;

    /// This process's own file beside, numbered above all others, which holds `own_` while it may be needed.
    int ownNumber_ = 0;
    bool isOwnOnDisk_ = false;
    bool isOwnBehind_ = false;
    bool isOwnSaid_ = false;
    std::vector<Change> own_;

    /// The orders whose latest change is in memory only.
    std::vector<std::string> unsaved_;
};

} // namespace Tech::Velk::SDK::Orvan
