/*
 * Forwards purchase events to the scripts' listener through `SafeCall`, so that a failure in a
 * script does not reach the back-end that reports the event. Each call holds its own reference to
 * the listener, which keeps it alive if it replaces itself through `Set` meanwhile.
 */
#include "Plugins/VelkSDK/GuardedListener.h"

#include "Base/Delegate.h"
#include "Base/JsonRecord.h"
#include "VelkLite/Sys/SafeCall.h"

namespace Tech::Velk::SDK::Orvan {
namespace {

using Sys::SafeCall;

/// Empty without a listener.
template <class... Args>
Base::Delegate<void(Args...)> bound(std::shared_ptr<IVelkIAPListener> listener,
                                    void (IVelkIAPListener::*method)(Args...)) {
    return {std::move(listener), method};
}

} // namespace

void GuardedListener::OnInitOk(const std::vector<Data::VelkIAPItemInfo>& items) const {
    SafeCall::ExectueAction(bound(listener_, &IVelkIAPListener::OnInitOk), items);
}

void GuardedListener::OnInitOk(const std::string& itemsJson) const {
    std::vector<Data::VelkIAPItemInfo> items;
    // Only the parsing is guarded here; the overload called below guards the listener itself.
    if (const auto error = Base::Try([&] { items = Data::VelkIAPItemInfo::ListFromJson(itemsJson); })) {
        Log::Error(*error, "[IAP] Bad item list: {0}", error->Message());
        return;
    }
    OnInitOk(items);
}

bool GuardedListener::OnBuyOk(const Data::VelkIAPOrderInfo& order, const std::optional<std::string>& data) const {
    // The order is no argument of the guard, which would log its purchase token along with a failure.
    const auto offer = [&, listener = listener_] {
        // Without a listener this is false, like a refusal. The JSON is made inside the guard, so
        // a failure to write it also counts as false.
        return listener && listener->OnBuyOk(order, data ? *data : Base::ToJsonText(order));
    };
    // The false here is the result when `offer` throws.
    return SafeCall::ExectueFunc(offer, false, "OnBuyOk, orderId=" + order.orderId.value_or(""));
}

void GuardedListener::OnBuyCancel(const std::string& payId) const {
    SafeCall::ExectueAction(bound(listener_, &IVelkIAPListener::OnBuyCancel), payId);
}

void GuardedListener::OnBuyError(const std::string& payId, int code, const std::string& error) const {
    SafeCall::ExectueAction(bound(listener_, &IVelkIAPListener::OnBuyError), payId, code, error);
}

} // namespace Tech::Velk::SDK::Orvan
