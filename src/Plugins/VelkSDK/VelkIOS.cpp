/*
 * Receives the SDK's callbacks on any thread, copies their texts and does most of the work on the
 * main thread. One `State` per process holds the listener, the sign-in callbacks and the order
 * store, so the static entry points work without a `VelkIOS` object. A paid order goes into the
 * store, which offers it to the listener through `onPayExec`; the outcome comes back through
 * `IAPBuyEnd`. The ready flag alone is set at once, under a mutex, on the calling thread.
 */
#include "Plugins/VelkSDK/VelkIOS.h"

#include "Base/Immortal.h"
#include "Plugins/VelkSDK/GuardedListener.h"
#include "Plugins/VelkSDK/VelkIAPStoreModule.h"
#include "VelkEngine/Threads/MainThreadCallback.h"
#include "VelkLite/Sys/SafeCall.h"

namespace Tech::Velk::SDK::Orvan {
namespace {

using Base::ToText;
using Sys::SafeCall;
using Velk::Orvan::Threads::MainThreadCallback;

struct SignCallbacks {
    SignCallback OnOk;
    ErrorCallback OnError;
};

struct State {
    /// Guards the next two, which the SDK's thread uses too.
    std::mutex Mutex;
    // An owning pointer: the back-end constructed last lives on here, even after `VelkSDK` has let
    // go of it, until another takes its place.
    std::shared_ptr<VelkIOS> Self;

    /// The SDK's latest answer to its start, which may come before there is a back-end.
    bool IsReady = false;

    std::shared_ptr<VelkIAPStoreModule> Store;
    GuardedListener Listener;
    std::string Ids;
    std::optional<SignCallbacks> OnSign;
};

// The SDK's thread and the main thread may both come here first; C++ guarantees that a local
// static is initialized only once.
State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

// The listener's answer goes back to the store: true keeps the order in hand until `IAPBuyEnd`,
// false has it offered again.
bool onPayExec(const Data::VelkIAPOrderInfo& order, const std::optional<std::string>& data) {
    return state().Listener.OnBuyOk(order, data == "" ? std::nullopt : data);
}

/// Made at first need, which may be an order that the SDK reports before the scripts have used `VelkSDK`.
VelkIAPStoreModule& store() {
    if (!state().Store) {
        state().Store = Base::New<VelkIAPStoreModule>(onPayExec);
    }
    return *state().Store;
}

// Keeps the answer even if there is no back-end yet; `OnConstructed` picks it up from `IsReady`.
void setReady(bool isReady) {
    const std::scoped_lock lock(state().Mutex);
    state().IsReady = isReady;
    if (state().Self) {
        state().Self->SetIAPReady(isReady);
    }
}

// Gives nothing for an empty text, for one that cannot be parsed and for a user without a type,
// and logs each case. `_onSignOk` turns that into a call of `OnError`.
std::optional<Data::VelkSignUserInfo> readUser(const std::string& data) {
    if (data.empty()) {
        Log::Error("[Auth] Sign result is empty");
        return std::nullopt;
    }
    Data::VelkSignUserInfo user;
    if (Base::Try([&] { user = Data::VelkSignUserInfo::FromJson(data); }) || user.type.value_or("").empty()) {
        Log::Error("[Auth] Bad sign result: {0}", data);
        return std::nullopt;
    }
    Log::Info("[Auth] {0}", data);
    return user;
}

} // namespace

void VelkIOS::OnConstructed() {
    // Makes the store before any purchase, so that orders left by earlier runs are polled from now
    // on.
    store();
    // `Self` is set and `IsReady` copied under one lock. An answer from the SDK comes either
    // before, and is copied, or after, and finds `Self`; none falls in between.
    const std::scoped_lock lock(state().Mutex);
    state().Self = Base::Shared(this);
    isIapReady_ = state().IsReady;
}

// The pair stays after an answer. If a second call comes while an answer is pending, that answer
// goes to the second pair.
void VelkIOS::Sign(SignCallback onOk, ErrorCallback onError) {
    state().OnSign = {std::move(onOk), std::move(onError)};
}

void VelkIOS::IAPInit(const std::string& ids, std::shared_ptr<IVelkIAPListener> listener) {
    state().Ids = ids;
    state().Listener.Set(std::move(listener));
}

void VelkIOS::IAPBuyEnd(const std::string& orderId, const std::string& payId, bool result) {
    SafeCall::ExectueAction([&] { store().IAPOrderResult(orderId, payId, result); });
}

void VelkIOS::_onIapInitOk(const char* data) noexcept {
    // Set ahead of the queued call, so that a listener which asks `IAPReady` from `OnInitOk`
    // already gets true, unless a later error has come in.
    setReady(true);
    // The lambda runs after this function has returned, when the SDK's pointer may be gone, so it
    // captures a copy of the text.
    MainThreadCallback::Add([data = ToText(data)] {
        Log::Info("[IAP] Init OK: {0}", data);
        state().Listener.OnInitOk(data);
    });
}

void VelkIOS::_onIapInitError(int code, const char* msg) noexcept {
    Log::Info("[IAP] Init error, code={0}, msg={1}", code, msg);
    setReady(false);
}

void VelkIOS::_onIapBuyOk(const char* data) noexcept {
    // The order goes to the file on this thread, before the main-thread call is even queued. That
    // call parses the text again and adds the order to the queue.
    VelkIAPStoreModule::WriteAhead(ToText(data));
    MainThreadCallback::Add([data = ToText(data)] {
        const auto order = Data::VelkIAPOrderInfo::FromJson(data);
        Log::Info("[IAP] Buy OK, payId={0}, itemId={1}", order.payId, order.itemId);
        store().IAPOrderAdd(order, data);
    });
}

void VelkIOS::_onIapBuyCancel(const char* payId) noexcept {
    MainThreadCallback::Add([payId = ToText(payId)] {
        Log::Info("[IAP] Buy cancel, payId={0}", payId);
        state().Listener.OnBuyCancel(payId);
    });
}

void VelkIOS::_onIapBuyError(const char* payId, int code, const char* error) noexcept {
    MainThreadCallback::Add([payId = ToText(payId), code, error = ToText(error)] {
        Log::Info("[IAP] Buy error, payId={0}, code={1}, error={2}", payId, code, error);
        state().Listener.OnBuyError(payId, code, error);
    });
}

// The sign-in callbacks are called as copies, since one may sign in again.

void VelkIOS::_onSignOk(const char* data) noexcept {
    MainThreadCallback::Add([data = ToText(data)] {
        const auto callbacks = state().OnSign;
        // An answer without an earlier `Sign` has nobody to go to and is dropped.
        if (!callbacks) {
            return;
        }
        if (const auto user = readUser(data)) {
            SafeCall::ExectueAction(callbacks->OnOk, *user);
        } else {
            SafeCall::ExectueAction(callbacks->OnError, -1, "Unable to retrieve user information");
        }
    });
}

void VelkIOS::_onSignError(int code, const char* error) noexcept {
    MainThreadCallback::Add([code, error = ToText(error)] {
        if (const auto callbacks = state().OnSign) {
            SafeCall::ExectueAction(callbacks->OnError, code, error);
        }
    });
}

} // namespace Tech::Velk::SDK::Orvan
