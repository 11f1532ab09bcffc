/*
 * Decides when each kind of advert counts as finished and what its entity is told. The SDK's
 * events arrive through the base class or through subscriptions made in `onSdkReady`; the handlers
 * turn them into a result for `execCallback` and a message for `send`. The interstitial and
 * rewarded kinds share the playback slot of `BaseADCom`, while the banner stays outside it and
 * keeps two flags of its own.
 */
#include "Plugins/AppLovin/ADComs.h"

#include "Base/Describe.h"
#include "Host/Device/Device.h"

namespace Tech::Velk::AppLovin {

DESCRIBE_TYPE(InterADCom) {}
DESCRIBE_TYPE(RewardADCom) {}
DESCRIBE_TYPE(BannerADCom) {}

void InterADCom::onHidden(const OptionalAD& ad) {
    execCallback(ADResultCode::Success, ad);
    send(MSG_PlayEnd, "ad", ad);
}

void RewardADCom::onSdkReady() {
    MediationSdk::Get()->Events(ADType::Reward).ReceivedReward.Add({Base::Shared(this), &RewardADCom::onReward});
    BaseADCom::onSdkReady();
}

void RewardADCom::onDisplayed(const ADInfo& ad) {
    isRewarded_ = false;
    BaseADCom::onDisplayed(ad);
}

void RewardADCom::onReward(const ADReward& reward, const OptionalAD& ad) {
    Log::Debug("{0}Received reward, reward={1}, AD={2}", TAG, reward, ad);
    // A second reward for the same advert sends its message again but no second result.
    if (!std::exchange(isRewarded_, true)) {
        execCallback(ADResultCode::Success, ad);
    }
    send(MSG_Reward, "ad", ad);
}

void RewardADCom::onHidden(const OptionalAD& ad) {
    // Read and cleared before anything goes out, as listeners and the callback may start another
    // advert.
    const bool wasRewarded = std::exchange(isRewarded_, false);
    send(MSG_PlayEnd, "ad", ad);
    if (!wasRewarded) {
        execCallback(ADResultCode::Failed, ad);
    }
}

void RewardADCom::pretendWatched() {
    // The reward goes first, so the closing that follows finds `isRewarded_` set and does not
    // report `Failed`.
    onReward({.Label = "EditorTest", .Amount = 1}, std::nullopt);
    BaseADCom::pretendWatched();
}

void BannerADCom::onSdkReady() {
    if (unitCode_.empty()) {
        // `isInited_` stays false, so `SetIsShow` only records the wish and the height stays 0.
        return;
    }
    MediationSdk::Get()->Events(ADType::Banner).RevenuePaid.Add({Base::Shared(this), &BannerADCom::onRevenuePaid});
    Log::Debug("MaxSDK.Banner : Start initialization");
    MediationSdk::Get()->CreateBanner(unitCode_, BgColor);
    isInited_ = true;
    // The banner is created hidden, so an earlier `SetIsShow(true)` takes effect here.
    if (isShow_) {
        applyIsShow();
    }
}

void BannerADCom::onRevenuePaid(const ADInfo& ad) {
    send(MSG_AdRevenuePaid, "ad", ad);
}

void BannerADCom::SetIsShow(bool isShow) {
    if (std::exchange(isShow_, isShow) != isShow && isInited_) {
        applyIsShow();
    }
}

void BannerADCom::applyIsShow() {
    Log::Debug("MaxSDK.Banner : {0}", isShow_ ? "Show" : "Hide");
    MediationSdk::Get()->SetBannerVisible(unitCode_, isShow_);
    send(isShow_ ? MSG_ShowBanner : MSG_HideBanner);
}

float BannerADCom::GetBannerPixelHeight() const {
    constexpr float unitsPerInch = 160;
    // A height of 50 units on a screen of 320 dpi gives 50 * 320 / 160 = 100 pixels.
    return isInited_ && isShow_ ? MediationSdk::Get()->BannerHeight() * Host::Screen::Dpi() / unitsPerInch : 0;
}

} // namespace Tech::Velk::AppLovin
