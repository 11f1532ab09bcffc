/*
 * Forwards each operation to a single back-end, which is either chosen by platform at first use or
 * set by the caller. All operations reach it through `Native`. When it is null, those that must
 * return a value throw, and the others do nothing.
 */
#include "Plugins/VelkSDK/VelkSDK.h"

#include "Base/Immortal.h"
#include "Base/Strings.h"
#include "Plugins/VelkSDK/VelkAndroid.h"
#include "Plugins/VelkSDK/VelkEditor.h"
#include "Plugins/VelkSDK/VelkIOS.h"
#include "VelkEngine/Core/VelkEngine.h"

namespace Tech::Velk::SDK::Orvan {
namespace {

using Velk::Orvan::Core::VelkEngine;

/// Nothing before the first use; null if the scripts have set it so.
std::optional<std::shared_ptr<IVelkNative>>& backEnd() {
    static Base::Immortal<std::optional<std::shared_ptr<IVelkNative>>> instance;
    return *instance;
}

std::shared_ptr<IVelkNative> makeBackEnd() {
    if (VelkEngine::IsAndroid()) {
        return Base::New<VelkAndroid>();
    }
    if (VelkEngine::IsIOS()) {
        return Base::New<VelkIOS>();
    }
    return Base::New<VelkEditor>();
}

std::shared_ptr<IVelkNative> requireNative() {
    auto native = VelkSDK::Native();
    if (!native) {
        throw Base::StateError("VelkSDK has no back-end");
    }
    return native;
}

} // namespace

std::shared_ptr<IVelkNative> VelkSDK::Native() {
    // Tests the outer optional only. A null given to `SetNative` counts as a choice and is not
    // replaced by a new back-end. If making one throws, the optional stays empty and the next call
    // tries again.
    if (!backEnd()) {
        backEnd() = makeBackEnd();
    }
    return *backEnd();
}

void VelkSDK::SetNative(std::shared_ptr<IVelkNative> native) {
    // Called before the first use, this keeps the platform's own back-end from ever being made.
    backEnd() = std::move(native);
}

int VelkSDK::Ver() {
    return requireNative()->Ver();
}

void VelkSDK::Review() {
    if (const auto native = Native()) {
        native->Review();
    }
}

void VelkSDK::Sign(SignCallback onOk, ErrorCallback onError) {
    if (const auto native = Native()) {
        native->Sign(std::move(onOk), std::move(onError));
    }
}

bool VelkSDK::IAPReady() {
    return requireNative()->IAPReady();
}

void VelkSDK::IAPInit(const std::vector<std::string>& ids, std::shared_ptr<IVelkIAPListener> listener) {
    if (const auto native = Native()) {
        // The ids {"gems_100", "gems_500"} become "gems_100,gems_500", so an id must not contain a
        // comma itself.
        native->IAPInit(Base::Join(ids, ","), std::move(listener));
    }
}

void VelkSDK::IAPBuy(const std::string& itemId, const std::string& payId) {
    if (const auto native = Native()) {
        native->IAPBuy(itemId, payId);
    }
}

void VelkSDK::IAPBuyEnd(const std::string& orderId, const std::string& payId, bool result) {
    if (const auto native = Native()) {
        native->IAPBuyEnd(orderId, payId, result);
    }
}

} // namespace Tech::Velk::SDK::Orvan
