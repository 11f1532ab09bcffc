/*
 * Starts the mediation SDK and passes the news on to the advert components of the same entity.
 * `Init` creates those components, configures the SDK and starts it; the SDK's `Initialized` event
 * then becomes a message on the entity, which sets off their `onSdkReady`. The play methods only
 * find the component and leave the rest to its `Play`.
 */
#include "Plugins/AppLovin/MaxSDKCom.h"

#include "Base/Describe.h"
#include "VelkLite/Sys/SafeCall.h"

namespace Tech::Velk::AppLovin {
namespace {

// Shared by all instances and never cleared, so `Init` on another component is refused too.
bool isInited = false;

} // namespace

DESCRIBE_TYPE(MaxSDKCom) {}

void MaxSDKCom::Init(const std::string& key, const std::string& interUnitCode, const std::string& rewardUnitCode,
                     const std::string& bannerUnitCode, const std::string& userID) {
    const auto entity = entity_.lock();
    if (!entity || entity->IsDestroyed()) {
        return;
    }
    // Tested after the entity, so that a call without one does not use up the only start.
    if (std::exchange(isInited, true)) {
        Log::Error("{0}Repeated initialization", TAG);
        return;
    }

    const auto sdk = MediationSdk::Get();
    if (!userID.empty()) {
        sdk->SetUserID(userID);
    }
    key_ = key;
    // The components must exist before the SDK starts, because they listen for `MSG_InitOK` from
    // their `OnInit` on.
    entity->GetOrNewCom<InterADCom>()->Init(interUnitCode);
    entity->GetOrNewCom<RewardADCom>()->Init(rewardUnitCode);
    entity->GetOrNewCom<BannerADCom>()->Init(bannerUnitCode);
    sdk->SetDataProcessingOptions({});

    Log::Debug("{0}Start initialization", TAG);
    sdk->Initialized.Add({Base::Shared(this), &MaxSDKCom::onInitOK});
    sdk->SetKey(key);
    sdk->Initialize();
}

void MaxSDKCom::onInitOK() {
    Log::Debug("{0}Initialization OK", TAG);
    // Set before the message, so that its listeners already see `InitOK()` as true.
    initOK_ = true;
    if (const auto entity = entity_.lock()) {
        entity->SendMsg(MSG_InitOK);
    }
}

template <class Com>
void MaxSDKCom::play(ADCallback callback) {
    const auto entity = entity_.lock();
    if (const auto com = entity ? entity->GetOrNewCom<Com>() : nullptr) {
        com->Play(std::move(callback));
    } else {
        Sys::SafeCall::ExectueAction(callback, ADResultCode::Failed);
    }
}

void MaxSDKCom::PlayInterAD(ADCallback callback) {
    play<InterADCom>(std::move(callback));
}

void MaxSDKCom::PlayRewardAD(ADCallback callback) {
    play<RewardADCom>(std::move(callback));
}

void MaxSDKCom::ShowDebugger() {
    MediationSdk::Get()->ShowDebugger();
}

void MaxSDKCom::OnDestroy() {
    if (isInited) {
        Log::Error("{0}MaxSDKCom was accidentally destroyed", TAG);
    }
    // From here on the play methods answer `Failed`, and a late start of the SDK sends no message.
    entity_.reset();
}

} // namespace Tech::Velk::AppLovin
