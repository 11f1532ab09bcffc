#pragma once

#include "Plugins/VelkSDK/IVelkNative.h"

namespace Tech::Velk::SDK::Orvan {

/// The scripts' listener as the back-ends call it: it may be missing, its failures are logged, and it may replace
/// itself during a call. Main thread only.
class GuardedListener {
public:
    void Set(std::shared_ptr<IVelkIAPListener> listener) { listener_ = std::move(listener); }

    void OnInitOk(const std::vector<Data::VelkIAPItemInfo>& items) const;

    /// With the native SDK's item list. One that is malformed is logged, and the listener is not called.
    void OnInitOk(const std::string& itemsJson) const;

    /// Without `data`, the listener gets the order's own JSON. False if there is no listener or it fails.
    bool OnBuyOk(const Data::VelkIAPOrderInfo& order, const std::optional<std::string>& data) const;
    void OnBuyCancel(const std::string& payId) const;
    void OnBuyError(const std::string& payId, int code, const std::string& error) const;

private:
    std::shared_ptr<IVelkIAPListener> listener_;
};

} // namespace Tech::Velk::SDK::Orvan
