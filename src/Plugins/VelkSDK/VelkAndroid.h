#pragma once

#include "Host/Java/Java.h"
#include "Plugins/VelkSDK/GuardedListener.h"
#include "Plugins/VelkSDK/VelkIAPStoreModule.h"

namespace Tech::Velk::SDK::Orvan {

enum class VelkIAPStatus { Free, Init, InitError, Goods, GoodsError, Ready };

/// The back-end over the Java part of the native SDK. A purchase module that fails to start, or to list its items, is
/// asked again every 5 s. If the Java class is missing, that is logged and no call goes out.
class VelkAndroid : public Host::JavaProxy,
                    public IVelkNative,
                    public Velk::Orvan::Frames::IOnFrame,
                    public Base::MadeByNew {
public:
    static constexpr const char* LOG_PREFIX = "[VelkSDK][CS] ";
    static constexpr const char* JAVA_CLASS_NAME = "velk.sdk.lib.VelkSdkAndroid";
    static constexpr const char* JAVA_CALLBACK_NAME = "velk.sdk.lib.IVelkOrvanCallback";

    /// Set it before `Sign`.
    [[clang::no_destroy]] static inline std::string ServerClientID;

    VelkAndroid() : JavaProxy(JAVA_CALLBACK_NAME) {}

    int Ver() const override;
    void Review() override;
    void Sign(SignCallback onOk, ErrorCallback onError) override;
    bool IAPReady() const override { return iapStatus_ == VelkIAPStatus::Ready; }
    void IAPInit(const std::string& ids, std::shared_ptr<IVelkIAPListener> listener) override;
    void IAPBuy(const std::string& itemId, const std::string& payId) override;
    void IAPBuyEnd(const std::string& orderId, const std::string& payId, bool result) override;

    float OnFrame(float time) override;

    // Called by Java, on any thread. Each hands its work to the main thread.
    void onIapInitOk();
    void onIapInitError(int code, const std::string& err);
    void onIapGoodsOk(const std::string& data);
    void onIapGoodsError(int code, const std::string& err);
    void onBuyStart(const std::string& payId);
    void onBuyOk(const std::string& data);
    void onBuyError(const std::string& payId, int code, const std::string& err);
    void onBuyCancel(const std::string& payId);
    void onResumeOrder(int count);
    void onOneTapOk(const std::string& id, const std::string& token);
    void onOneTapError(int code, const std::string& err);
    void onOneTapCancel();

private:
    void OnConstructed() override;

    template <class... Args>
    void callJava(const std::string& method, const Args&... arguments);

    // Both keep this object alive until `work` has run.
    void onMainThread(std::function<void()> work);
    void afterResumeDelay(std::function<void()> work);

    void requestInit();
    void requestGoods();
    void retryLater(VelkIAPStatus status);
    void resumeOrders();

    std::shared_ptr<Host::IJavaClass> javaClass_;
    std::string ids_;
    GuardedListener listener_;
    VelkIAPStatus iapStatus_ = VelkIAPStatus::Free;
    std::shared_ptr<VelkIAPStoreModule> store_;
    SignCallback onSignOk_;
    ErrorCallback onSignError_;
    float retryTime_ = 0;

    /// The unfinished orders at the SDK's last report. While there are any, a chain of requests is running.
    int resumeCount_ = 0;
};

} // namespace Tech::Velk::SDK::Orvan
