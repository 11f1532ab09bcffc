#pragma once

#include "Plugins/VelkSDK/IVelkNative.h"

namespace Tech::Velk::SDK::Orvan {

/// Purchases, sign-in and the review prompt, on whichever platform the game runs.
///
///     VelkSDK::IAPInit({"gems_100", "gems_500"}, shop);
///     VelkSDK::IAPBuy("gems_100", payId);       // Later: shop->OnBuyOk(order, data)
///     VelkSDK::IAPBuyEnd(orderId, payId, true); // Once the game's server has granted the goods.
///
/// A paid order stays on the disk until it is settled. Main thread only, callbacks included.
class VelkSDK {
public:
    VelkSDK() = delete;

    /// The back-end, made at first use: `VelkAndroid`, `VelkIOS`, or anywhere else `VelkEditor`.
    static std::shared_ptr<IVelkNative> Native();

    /// With null, `Ver` and `IAPReady` throw `Base::StateError` and the other operations do nothing.
    static void SetNative(std::shared_ptr<IVelkNative> native);

    /// The native SDK's version number.
    static int Ver();

    /// Opens the store's review prompt.
    static void Review();

    /// Only the callbacks of the latest call are kept.
    static void Sign(SignCallback onOk, ErrorCallback onError);

    /// Whether the item list is known, so that items can be sold.
    static bool IAPReady();

    /// Asks the store about the items. From here on, `listener` is also offered the orders left by earlier runs.
    static void IAPInit(const std::vector<std::string>& ids, std::shared_ptr<IVelkIAPListener> listener);

    /// `payId` is the game's own id of this payment, and comes back with the outcome.
    static void IAPBuy(const std::string& itemId, const std::string& payId);

    /// Reports whether an order was settled. One that was not is offered again after 2 s, then 4 s and so on; its
    /// 17th failure removes it.
    static void IAPBuyEnd(const std::string& orderId, const std::string& payId, bool result);
};

} // namespace Tech::Velk::SDK::Orvan
