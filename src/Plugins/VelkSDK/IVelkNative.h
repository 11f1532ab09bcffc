#pragma once

#include "Base/Object.h"
#include "Plugins/VelkSDK/Data/Records.h"

#include <functional>

namespace Tech::Velk::SDK::Orvan {

/// What the scripts implement to hear about purchases. Called on the main thread; a failure is logged.
class IVelkIAPListener : public virtual Base::Object {
public:
    virtual void OnInitOk(const std::vector<Data::VelkIAPItemInfo>& items) = 0;

    /// Grant the goods of a paid order; `data` is its JSON text. Return true to take the order in hand, and then call
    /// `VelkSDK::IAPBuyEnd`, at once or later: no other order is offered until then. False has it offered again in a
    /// second.
    ///
    /// An order that was in hand when the game ended is offered again at the next start, so granting must be safe to
    /// repeat for one `orderId`.
    virtual bool OnBuyOk(const Data::VelkIAPOrderInfo& orderInfo, const std::string& data) = 0;

    virtual void OnBuyCancel(const std::string& payId) = 0;

    /// `code` is the native SDK's, or -1 for a bad argument of `IAPBuy`.
    virtual void OnBuyError(const std::string& payId, int code, const std::string& error) = 0;
};

using SignCallback = std::function<void(const Data::VelkSignUserInfo& user)>;
using ErrorCallback = std::function<void(int code, const std::string& error)>;

/// A platform's back-end. See `VelkSDK` for the operations.
class IVelkNative : public virtual Base::Object {
public:
    virtual int Ver() const = 0;
    virtual void Review() = 0;
    virtual void Sign(SignCallback onOk, ErrorCallback onError) = 0;
    virtual bool IAPReady() const = 0;

    /// `ids` are separated by commas.
    virtual void IAPInit(const std::string& ids, std::shared_ptr<IVelkIAPListener> listener) = 0;
    virtual void IAPBuy(const std::string& itemId, const std::string& payId) = 0;
    virtual void IAPBuyEnd(const std::string& orderId, const std::string& payId, bool result) = 0;
};

} // namespace Tech::Velk::SDK::Orvan
