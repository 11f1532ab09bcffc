#pragma once

#include "Plugins/VelkSDK/IVelkNative.h"

#include <atomic>

namespace Tech::Velk::SDK::Orvan {

/// The back-end that receives the iOS SDK's callbacks. It makes no calls of its own: a port adds those to `Review`,
/// `Sign`, `IAPInit` and `IAPBuy`. The listener, the sign-in callbacks and the orders belong to the process.
class VelkIOS : public IVelkNative, public Base::MadeByNew {
public:
    int Ver() const override { return ver_; }
    void SetVer(int ver) { ver_ = ver; }

    /// Follows the SDK's latest answer to its start.
    bool IAPReady() const override { return isIapReady_; }
    void SetIAPReady(bool isReady) { isIapReady_ = isReady; }

    void Review() override {}
    void Test() {}
    void Sign(SignCallback onOk, ErrorCallback onError) override;
    void IAPInit(const std::string& ids, std::shared_ptr<IVelkIAPListener> listener) override;
    void IAPBuy(const std::string& /*itemId*/, const std::string& /*payId*/) override {}
    void IAPBuyEnd(const std::string& orderId, const std::string& payId, bool result) override;

    // The SDK's entry points: any thread, from the start of the host on. Texts are UTF-8 or null, and are copied.
    static void _onIapInitOk(const char* data) noexcept;
    static void _onIapInitError(int code, const char* msg) noexcept;
    static void _onIapBuyOk(const char* data) noexcept;
    static void _onIapBuyCancel(const char* payId) noexcept;
    static void _onIapBuyError(const char* payId, int code, const char* error) noexcept;
    static void _onSignOk(const char* data) noexcept;
    static void _onSignError(int code, const char* error) noexcept;

private:
    void OnConstructed() override;

    int ver_ = 0;
    std::atomic<bool> isIapReady_ = false;
};

} // namespace Tech::Velk::SDK::Orvan
