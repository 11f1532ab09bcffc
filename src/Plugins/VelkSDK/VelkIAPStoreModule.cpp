/*
 * Keeps a queue of paid orders in memory and passes each change on to the order file. A frame
 * callback hands the first due order to the handler and holds the others back until that order has
 * its result. A success removes the order from both places, while a failure sets a later retry
 * time, until too many failures remove it as well. The callback asks for further polls while an
 * order is queued or the file still has to be read or rewritten, and otherwise returns -1.
 */
#include "Plugins/VelkSDK/VelkIAPStoreModule.h"

#include "Base/Settings.h"
#include "Host/Device/Device.h"
#include "VelkEngine/Frames/FrameBus.h"
#include "VelkLite/Sys/SafeCall.h"
#include "VelkLite/Utils/IOUtils.h"
#include "VelkLite/Utils/TimeUtils.h"

#include <algorithm>

namespace Tech::Velk::SDK::Orvan {
namespace {

using Utils::TimeUtils;
using Velk::Orvan::Frames::FrameBus;

constexpr float PollSeconds = 1;
// The highest failure count an order can carry and stay queued. The wait set at that count is 1000
// << 16 ms, about 18 hours.
constexpr int MaxRetries = 16;

/// Long, because a write that fails holds the frame up for a second.
constexpr float RewriteSeconds = 30;

std::shared_ptr<OrderFile> openFile() {
    if (Host::Device::DataDir().empty()) {
        throw Base::StateError("No order can be saved before the host has started");
    }
    return OrderFile::Open(VelkIAPStoreModule::SaveDataPath(), VelkIAPStoreModule::Keys());
}

} // namespace

// Members are initialized in the order of their declaration, so `file_` must stay declared ahead
// of `orders_` and `isFileUnread_`, which read from it.
VelkIAPStoreModule::VelkIAPStoreModule(ExecHandler execHandler)
    : payExecHandler_(std::move(execHandler)),
      file_(openFile()),
      orders_(file_->Orders()),
      isFileUnread_(file_->IsUnread()) {}

// A store that starts empty with a readable file does not poll; the first `IAPOrderAdd` or
// `IAPOrderResult` registers it.
void VelkIAPStoreModule::OnConstructed() {
    if (!orders_.empty() || isFileUnread_) {
        FrameBus::Add(Base::Shared(this));
    }
}

std::vector<std::string> VelkIAPStoreModule::Keys() {
    return Base::Settings::Get<std::vector<std::string>>("OrderKeys");
}

std::string VelkIAPStoreModule::SaveDataPath() {
    return Utils::IOUtils::Paths(Host::Device::DataDir().native(), "velksdk/iap");
}

void VelkIAPStoreModule::IAPOrderAdd(const Data::VelkIAPOrderInfo& orderInfo, std::optional<std::string> data) {
    const std::string id = orderInfo.orderId.value_or("");
    if (id.empty()) {
        // Paid for, yet no result could ever name it. The token stays out of the log.
        Log::Warn("[IAP] A paid order has no id and cannot be queued: payId={0}, itemId={1}, channel={2}",
                  orderInfo.payId, orderInfo.itemId, orderInfo.channel);
        return;
    }
    // A store made after `WriteAhead` has already read the order from the file, so its own
    // `IAPOrderAdd` ends here. Polling needs no start then, as the queue was not empty.
    if (std::ranges::find(orders_, id, &QueuedOrder::Id) != orders_.end()) {
        return;
    }
    Log::Info("[IAP] Add order: {0}", id);
    orders_.push_back({id, {.Order = orderInfo, .Data = std::move(data)}});
    file_->Add(orders_.back());
    FrameBus::Add(Base::Shared(this));
}

// Touches only the file, never a store's queue, which belongs to the main thread. `Base::Try`
// yields the error, so the negation below means that the data was parsed.
void VelkIAPStoreModule::WriteAhead(const std::string& data) noexcept {
    // Malformed data is logged once, by the main thread.
    Data::VelkIAPOrderInfo order;
    if (!Base::Try([&] { order = Data::VelkIAPOrderInfo::FromJson(data); }) && !order.orderId.value_or("").empty()) {
        Base::TryOrReport([&] { openFile()->Add({*order.orderId, {.Order = order, .Data = data}}); });
    }
}

void VelkIAPStoreModule::IAPOrderResult(const std::string& orderId, const std::string& payId, bool result) {
    if (orderId.empty()) {
        return;
    }
    Log::Info("[IAP] Order result: orderId={0}, payId={1}, result={2}", orderId, payId, result);
    // A late result for another order must not free the queue while the current one is still in
    // hand.
    if (currentOrder_ == orderId) {
        currentOrder_.clear();
    }

    if (result) {
        std::erase_if(orders_, [&](const QueuedOrder& order) { return order.Id == orderId; });
        // Done even if the queue lacks the id, since the file can hold orders that this store has
        // not read.
        file_->Remove(orderId);
    } else if (const auto order = std::ranges::find(orders_, orderId, &QueuedOrder::Id); order != orders_.end()) {
        countFailure(order, payId);
    }
    // Polling may have ended by now, and a change that has not reached the disk is caught up only
    // from `OnFrame`.
    FrameBus::Add(Base::Shared(this));
}

void VelkIAPStoreModule::countFailure(std::vector<QueuedOrder>::iterator order, const std::string& payId) {
    Data::VelkIAPOrderRecord& record = order->Record;
    if (record.retryTimes >= MaxRetries) {
        Log::Info("[IAP] Remove fail order, orderId={0}", order->Id);
        // The file comes first: `order->Id` lies in the element that the erase destroys.
        file_->Remove(order->Id);
        orders_.erase(order);
        return;
    }
    if (record.Order.payId.value_or("").empty()) {
        record.Order.payId = payId;
    }
    // A negative count from a record would make the shift below undefined, so it is raised to 0
    // first.
    record.retryTimes = std::max(record.retryTimes, 0) + 1;
    // The wait doubles each time: the first failure gives 1000 << 1 = 2000 ms, the third 8000 ms.
    record.nextRetryTime = TimeUtils::GetMSTimeStamp() + (std::int64_t{1000} << record.retryTimes);
    file_->Update(*order);
}

float VelkIAPStoreModule::OnFrame(float time) {
    if (isFileUnread_) {
        readFile();
    }
    catchUp(time);
    if (currentOrder_.empty() && orders_.empty()) {
        return file_->IsBehind() || isFileUnread_ ? PollSeconds : -1;
    }
    if (currentOrder_.empty() && payExecHandler_) {
        const std::int64_t now = TimeUtils::GetMSTimeStamp();
        const auto isDue = [&](const QueuedOrder& order) { return order.Record.nextRetryTime < now; };
        // Takes the first order that is due, not simply the first. If A waits 8 s for its retry, B
        // behind it is offered meanwhile.
        if (const auto due = std::ranges::find_if(orders_, isDue); due != orders_.end()) {
            offer(*due);
        }
    }
    return PollSeconds;
}

// Takes a copy, since a result from inside the handler changes the queue.
void VelkIAPStoreModule::offer(QueuedOrder order) {
    const Data::VelkIAPOrderRecord& record = order.Record;
    Log::Info("[IAP] Execute order, orderId={0}, payId={1}, times={2}", order.Id, record.Order.payId,
              record.retryTimes);

    // In hand from before the call, so that such a result frees the queue.
    currentOrder_ = order.Id;
    // A refusal counts as no failure and sets no retry time, so the order is due again at the next
    // poll.
    if (!Sys::SafeCall::ExectueFunc([&] { return payExecHandler_(record.Order, record.Data); }, false)) {
        currentOrder_.clear();
    }
}

void VelkIAPStoreModule::readFile() {
    file_->ReadAgain();
    if (file_->IsUnread()) {
        return;
    }
    isFileUnread_ = false;

    // The file's order is the order of payment, also for the orders that this store had from a file beside it, which
    // may stand behind some it could not read. The records this store holds are its latest.
    std::vector<QueuedOrder> queue = file_->Orders();
    // If the file gives A, B, C and the store holds C, D, the queue becomes A, B, C, D, with C's
    // record from the store.
    for (QueuedOrder& order : queue) {
        if (const auto own = std::ranges::find(orders_, order.Id, &QueuedOrder::Id); own != orders_.end()) {
            order.Record = own->Record;
        }
    }
    for (const QueuedOrder& order : orders_) {
        if (std::ranges::find(queue, order.Id, &QueuedOrder::Id) == queue.end()) {
            queue.push_back(order);
        }
    }
    orders_ = std::move(queue);
}

void VelkIAPStoreModule::catchUp(float time) {
    secondsBehind_ = file_->IsBehind() ? secondsBehind_ + time : 0;
    if (secondsBehind_ >= RewriteSeconds) {
        // Reset before the attempt, so that one that fails is not repeated at the very next poll.
        secondsBehind_ = 0;
        file_->CatchUp();
    }
}

} // namespace Tech::Velk::SDK::Orvan
