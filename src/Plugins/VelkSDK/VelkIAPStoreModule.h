#pragma once

#include "Plugins/VelkSDK/OrderFile.h"
#include "VelkEngine/Frames/IOnFrame.h"

#include <functional>

namespace Tech::Velk::SDK::Orvan {

/// The orders that are paid but not yet settled. Offers them one at a time, oldest first, and keeps them in a file,
/// so that each is offered at least once more after a crash. An order is on the disk once `IAPOrderAdd` returns, also
/// while the disk fails to give the file: see `OrderFile`.
///
/// Each back-end has a store, and all stores of a process share the file. Main thread only, unless an operation says
/// otherwise.
class VelkIAPStoreModule : public Velk::Orvan::Frames::IOnFrame, public Base::MadeByNew {
public:
    /// True takes the order in hand and promises an `IAPOrderResult`; false, or a failure, has it offered again.
    using ExecHandler = std::function<bool(const Data::VelkIAPOrderInfo&, const std::optional<std::string>& data)>;

    explicit VelkIAPStoreModule(ExecHandler execHandler);

    /// The setting "OrderKeys", with which the file is scrambled.
    static std::vector<std::string> Keys();
    static std::string SaveDataPath();

    /// Ignores an order without an id, and one that is queued already.
    void IAPOrderAdd(const Data::VelkIAPOrderInfo& orderInfo, std::optional<std::string> data);

    /// Puts the order in `data`, if it holds one, into the file ahead of its `IAPOrderAdd`. That call waits for a
    /// frame, which never comes if the game is paused behind the store's screen and then killed.
    ///
    /// Any thread, once the host has started; no store need exist. A failure is reported.
    static void WriteAhead(const std::string& data) noexcept;

    /// See `VelkSDK::IAPBuyEnd`. May be called from inside the handler.
    void IAPOrderResult(const std::string& orderId, const std::string& payId, bool result);

    float OnFrame(float time) override;

private:
    void OnConstructed() override;
    void offer(QueuedOrder order);
    void countFailure(std::vector<QueuedOrder>::iterator order, const std::string& payId);
    void catchUp(float time);
    void readFile();

    const ExecHandler payExecHandler_;
    const std::shared_ptr<OrderFile> file_;
    std::vector<QueuedOrder> orders_;

    /// The disk failed to give the file, or one beside it, when the store was made. It is read again at each poll.
    bool isFileUnread_;

    /// The id of the order that the scripts have in hand, or empty.
    std::string currentOrder_;
    float secondsBehind_ = 0;
};

} // namespace Tech::Velk::SDK::Orvan
