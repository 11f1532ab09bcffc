#pragma once

#include "Plugins/VelkSDK/GuardedListener.h"

namespace Tech::Velk::SDK::Orvan {

/// The back-end where there is no store. The item list and every purchase succeed after 3 s with made-up data, the
/// sign-in at once, and no order is kept.
class VelkEditor : public IVelkNative {
public:
    int Ver() const override { return 1; }
    bool IAPReady() const override { return isIapReady_; }
    void SetIAPReady(bool isReady) { isIapReady_ = isReady; }

    void Review() override {}
    void Sign(SignCallback onOk, ErrorCallback onError) override;
    void IAPInit(const std::string& ids, std::shared_ptr<IVelkIAPListener> listener) override;
    void IAPBuy(const std::string& itemId, const std::string& payId) override;
    void IAPBuyEnd(const std::string& /*orderId*/, const std::string& /*payId*/, bool /*result*/) override {}
    void IAPResume() {}

private:
    GuardedListener listener_;
    bool isIapReady_ = false;
};

} // namespace Tech::Velk::SDK::Orvan
