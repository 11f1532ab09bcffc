/*
 * Answers sign-in and purchase requests with made-up data and calls no SDK. Sign answers at once,
 * while IAPInit and IAPBuy answer after AnswerSeconds through listener_, which IAPInit sets and
 * which must therefore be called first. No path here reports an error.
 */
#include "Plugins/VelkSDK/VelkEditor.h"

#include "VelkEngine/Core/VelkEngine.h"
#include "VelkLite/Sys/SafeCall.h"
#include "VelkLite/Utils/TimeUtils.h"

namespace Tech::Velk::SDK::Orvan {
namespace {

using Velk::Orvan::Core::VelkEngine;

constexpr float AnswerSeconds = 3;

} // namespace

void VelkEditor::Sign(SignCallback onOk, ErrorCallback /*onError*/) {
    const Data::VelkSignUserInfo user{
        .type = "Editor", .id = "user1234567890", .name = "EditorTest", .email = "editor@example.com"};
    Sys::SafeCall::ExectueAction(onOk, user);
}

void VelkEditor::IAPInit(const std::string& ids, std::shared_ptr<IVelkIAPListener> listener) {
    listener_.Set(std::move(listener));
    std::vector<Data::VelkIAPItemInfo> items;
    if (!ids.empty()) {
        // Ids of "a,b" give two items, each named after its id and priced at 10000; empty ids give
        // an empty list, and the start still succeeds.
        for (const std::string& id : Base::Split(ids, ',')) {
            items.push_back({.id = id, .name = id, .price = 10000});
        }
    }
    VelkEngine::DelayInvoke(AnswerSeconds, [self = Base::Shared(this), items] {
        Log::Debug("IAP init OK");
        self->isIapReady_ = true;
        self->listener_.OnInitOk(items);
    });
}

void VelkEditor::IAPBuy(const std::string& itemId, const std::string& payId) {
    Log::Debug("IAP buy start, payId={0}", payId);
    const Data::VelkIAPOrderInfo order{.channel = "OrvanEditor",
                                       .payId = payId,
                                       .itemId = itemId,
                                       .orderId = Base::Format("Order_{0}", Utils::TimeUtils::GetMSTimeStamp()),
                                       .sign = "",
                                       .token = ""};
    // Holds a shared pointer and its own copy of the order, as both must outlast this call.
    VelkEngine::DelayInvoke(AnswerSeconds, [self = Base::Shared(this), order] {
        Log::Debug("IAP buy OK, payId={0}", order.payId);
        self->listener_.OnBuyOk(order, std::nullopt);
    });
}

} // namespace Tech::Velk::SDK::Orvan
