/*
 * Turns the SDK's callbacks, from the listener interface and from the lambdas given to `Sign`,
 * into lines of text that `hear` appends to one list in the order of arrival.
 */
#pragma once

#include "Base/MainLoop.h"
#include "Base/Text.h"
#include "Plugins/VelkSDK/VelkSDK.h"

#include <gmock/gmock.h>

namespace Support {

namespace Sdk = Tech::Velk::SDK::Orvan;

/// The scripts' side of the native SDK: writes down what it hears, which must be on the main thread.
class Shop : public Sdk::IVelkIAPListener {
public:
    std::vector<std::string> Heard;

    // Leaves the list empty, so the next call gives only what came in between.
    std::vector<std::string> Take() { return std::exchange(Heard, {}); }

    void OnInitOk(const std::vector<Sdk::Data::VelkIAPItemInfo>& items) override {
        std::string text = "items";
        for (const auto& item : items) {
            text += Base::Format(" {0}:{1}", item.id, item.price);
        }
        hear(text);
    }

    bool OnBuyOk(const Sdk::Data::VelkIAPOrderInfo& order, const std::string& data) override {
        hear(Base::Format("order {0} {1}", order.orderId, data));
        return true;
    }

    void OnBuyCancel(const std::string& payId) override { hear("cancel " + payId); }

    void OnBuyError(const std::string& payId, int code, const std::string& error) override {
        hear(Base::Format("error {0} {1} {2}", payId, code, error));
    }

    // The lambdas hold `this`, so the object must outlive a pending answer. A user without an
    // email is written with "-" in its place.
    void Sign() {
        Sdk::VelkSDK::Sign(
            [this](const Sdk::Data::VelkSignUserInfo& user) {
                hear(Base::Format("user {0} {1} {2}", user.type, user.id, user.email.value_or("-")));
            },
            [this](int code, const std::string& error) { hear(Base::Format("no user {0} {1}", code, error)); });
    }

private:
    void hear(std::string text) {
        // A failed check does not end the call, so a line from another thread is still recorded.
        EXPECT_TRUE(Base::MainLoop::IsMainThread()) << text;
        Heard.push_back(std::move(text));
    }
};

} // namespace Support
