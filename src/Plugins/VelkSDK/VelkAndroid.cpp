/*
 * Runs purchases and sign-in over a Java class. IAPInit takes iapStatus_ from Free to Init, and
 * good answers take it on to Goods and Ready; a failed answer leaves it in InitError or
 * GoodsError, from where OnFrame repeats only the step that failed. Requests go out through
 * callJava and answers come back through the on... callbacks, which touch the shared state only in
 * work queued by onMainThread. A bought order goes into store_, whose callback passes it to
 * listener_.
 */
#include "Plugins/VelkSDK/VelkAndroid.h"

#include "Base/Describe.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Frames/FrameBus.h"
#include "VelkEngine/Threads/MainThreadCallback.h"
#include "VelkLite/Sys/SafeCall.h"

namespace Tech::Velk::SDK::Orvan {
namespace {

using Sys::SafeCall;
using Velk::Orvan::Frames::FrameBus;

constexpr float RetrySeconds = 5;
constexpr float ResumeSeconds = 3;

} // namespace

DESCRIBE_TYPE(VelkAndroid) {
    type.Method(MEMBER(onIapInitOk)).Method(MEMBER(onIapInitError));
    type.Method(MEMBER(onIapGoodsOk)).Method(MEMBER(onIapGoodsError));
    type.Method(MEMBER(onBuyStart)).Method(MEMBER(onBuyOk)).Method(MEMBER(onBuyError)).Method(MEMBER(onBuyCancel));
    type.Method(MEMBER(onResumeOrder));
    type.Method(MEMBER(onOneTapOk)).Method(MEMBER(onOneTapError)).Method(MEMBER(onOneTapCancel));
}

void VelkAndroid::OnConstructed() {
    // Made before Java is given this object, so that a purchase callback finds store_ set. The
    // callback holds a weak pointer, since this object owns the store and a strong one would keep
    // both alive for ever; once this object is gone it answers false.
    store_ = Base::New<VelkIAPStoreModule>([weak = std::weak_ptr(Base::Shared(this))](auto& order, auto& data) {
        const auto self = weak.lock();
        return self && self->listener_.OnBuyOk(order, data);
    });

    const auto error = Base::Try([&] {
        auto javaClass = Host::Java::FindClass(JAVA_CLASS_NAME);
        javaClass->CallStatic("init", Base::Shared(this));
        // Assigned only after "init" has returned, so a class that is found but fails to start
        // also leaves javaClass_ null, and callJava then does nothing.
        javaClass_ = std::move(javaClass);
    });
    if (error) {
        Log::Error(*error, "{0}Init java class error, className={1}, err={2}", LOG_PREFIX, JAVA_CLASS_NAME,
                   error->Message());
    }
    FrameBus::Add(Base::Shared(this));
}

template <class... Args>
void VelkAndroid::callJava(const std::string& method, const Args&... arguments) {
    if (javaClass_) {
        javaClass_->CallStatic(method, arguments...);
    }
}

void VelkAndroid::onMainThread(std::function<void()> work) {
    // The work passed in captures a bare `this`, which stays valid only through `self`.
    Velk::Orvan::Threads::MainThreadCallback::Add([self = Owner(), work = std::move(work)] { work(); });
}

void VelkAndroid::afterResumeDelay(std::function<void()> work) {
    Velk::Orvan::Core::VelkEngine::DelayInvoke(ResumeSeconds, [self = Owner(), work = std::move(work)] { work(); });
}

int VelkAndroid::Ver() const {
    return javaClass_ ? javaClass_->GetStaticInt("ver") : 0;
}

void VelkAndroid::Review() {
    callJava("review");
}

// Starting the purchase module

void VelkAndroid::IAPInit(const std::string& ids, std::shared_ptr<IVelkIAPListener> listener) {
    // No path leads back to Free, so only the first accepted call counts. One refused for empty
    // ids leaves the status at Free and may be repeated.
    if (iapStatus_ != VelkIAPStatus::Free) {
        Log::Error("Repeatedly initialize IAP");
    } else if (ids.empty()) {
        Log::Error("The IDs of the item are empty");
    } else {
        ids_ = ids;
        listener_.Set(std::move(listener));
        requestInit();
    }
}

void VelkAndroid::requestInit() {
    // Leaving InitError here keeps the next frame from asking again while the answer is still due.
    iapStatus_ = VelkIAPStatus::Init;
    callJava("iapInit");
}

void VelkAndroid::requestGoods() {
    iapStatus_ = VelkIAPStatus::Goods;
    callJava("iapGoods", ids_);
}

void VelkAndroid::retryLater(VelkIAPStatus status) {
    iapStatus_ = status;
    retryTime_ = RetrySeconds;
    FrameBus::Add(Base::Shared(this));
}

// Counts down the wait set by retryLater. With steps of 1 s, the 5 s run out on the fifth call,
// and the failed step is then asked for once. The result is -1 when Ready and 1 until then.
float VelkAndroid::OnFrame(float time) {
    retryTime_ -= time;
    if (iapStatus_ == VelkIAPStatus::InitError && retryTime_ <= 0) {
        requestInit();
    } else if (iapStatus_ == VelkIAPStatus::GoodsError && retryTime_ <= 0) {
        requestGoods();
    }
    return IAPReady() ? -1 : 1;
}

void VelkAndroid::onIapInitOk() {
    onMainThread([this] {
        Log::Info("{0}IAP module initialization successful", LOG_PREFIX);
        requestGoods();
    });
}

void VelkAndroid::onIapInitError(int code, const std::string& err) {
    onMainThread([=, this] {
        Log::Info("{0}IAP module initialization failed, code={1}, err={2}", LOG_PREFIX, code, err);
        retryLater(VelkIAPStatus::InitError);
    });
}

void VelkAndroid::onIapGoodsOk(const std::string& data) {
    onMainThread([=, this] {
        Log::Info("{0}IAP get goods success, data={1}", LOG_PREFIX, data);
        // Set before the listener is told, so that IAPReady is already true inside OnInitOk.
        iapStatus_ = VelkIAPStatus::Ready;
        listener_.OnInitOk(data);
        resumeOrders();
    });
}

void VelkAndroid::onIapGoodsError(int code, const std::string& err) {
    // The `=` copies the string behind the reference, which may be gone by the time the work runs.
    onMainThread([=, this] {
        Log::Info("{0}Get goods error, code={1}, err={2}", LOG_PREFIX, code, err);
        retryLater(VelkIAPStatus::GoodsError);
    });
}

// Buying

void VelkAndroid::IAPBuy(const std::string& itemId, const std::string& payId) {
    if (itemId.empty()) {
        listener_.OnBuyError(payId, -1, "Itme's ID is empty");
    } else if (payId.empty()) {
        listener_.OnBuyError(payId, -1, "Pay ID is empty");
    } else {
        callJava("iapBuy", itemId, payId);
    }
}

void VelkAndroid::IAPBuyEnd(const std::string& orderId, const std::string& payId, bool result) {
    SafeCall::ExectueAction([&] { store_->IAPOrderResult(orderId, payId, result); });
}

void VelkAndroid::onBuyStart(const std::string& /*payId*/) {
    onMainThread([this] { afterResumeDelay([this] { resumeOrders(); }); });
}

void VelkAndroid::onBuyOk(const std::string& data) {
    // Done on the calling thread, ahead of the hand-over, so it does not wait for the main thread.
    VelkIAPStoreModule::WriteAhead(data);
    onMainThread([=, this] { store_->IAPOrderAdd(Data::VelkIAPOrderInfo::FromJson(data), data); });
}

void VelkAndroid::onBuyError(const std::string& payId, int code, const std::string& err) {
    onMainThread([=, this] { listener_.OnBuyError(payId, code, err); });
}

void VelkAndroid::onBuyCancel(const std::string& payId) {
    onMainThread([=, this] { listener_.OnBuyCancel(payId); });
}

void VelkAndroid::resumeOrders() {
    // A count above zero means that onResumeOrder has already scheduled the next request, and a
    // second chain would run beside it.
    if (resumeCount_ <= 0) {
        callJava("iapResume");
    }
}

void VelkAndroid::onResumeOrder(int count) {
    onMainThread([=, this] {
        resumeCount_ = count;
        if (count > 0) {
            // Calls Java directly, because resumeOrders would refuse while the count is above
            // zero. Reports of 2, 1 and 0 lead to two more requests, then the chain ends.
            afterResumeDelay([this] { callJava("iapResume"); });
        }
    });
}

// Signing in. The callbacks are called as copies, since one may sign in again.

void VelkAndroid::Sign(SignCallback onOk, ErrorCallback onError) {
    // Checked before the callbacks are stored, so a refused call leaves those of an earlier
    // sign-in in place.
    if (ServerClientID.empty()) {
        SafeCall::ExectueAction(onError, -1, "Please configure VelkAndroid.ServerClientID first");
        return;
    }
    onSignOk_ = std::move(onOk);
    onSignError_ = std::move(onError);
    callJava("googleOneTap", ServerClientID);
}

void VelkAndroid::onOneTapOk(const std::string& id, const std::string& /*token*/) {
    Data::VelkSignUserInfo user{.type = "google", .id = id};
    if (id.find('@') != std::string::npos) {
        user.email = id;
    }
    onMainThread([=, this] { SafeCall::ExectueAction(SignCallback(onSignOk_), user); });
}

void VelkAndroid::onOneTapError(int code, const std::string& err) {
    onMainThread([=, this] { SafeCall::ExectueAction(ErrorCallback(onSignError_), code, err); });
}

void VelkAndroid::onOneTapCancel() {
    // Shares the code -1 with a missing ServerClientID, so only the text tells the two apart.
    onOneTapError(-1, "User cancels operation");
}

} // namespace Tech::Velk::SDK::Orvan
