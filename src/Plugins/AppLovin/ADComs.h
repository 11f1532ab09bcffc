#pragma once

#include "Plugins/AppLovin/BaseADCom.h"

// The three kinds of advert. Their messages are sent on their entity, with the `ADInfo` as the property "ad".
namespace Tech::Velk::AppLovin {

/// Interstitial adverts, which end with `Success` when they are closed.
class InterADCom : public BaseADCom {
public:
    static constexpr const char* TAG = "[MaxSDK.Inter] ";
    static constexpr const char* MSG_PlayStart = "PlayStart@InterADCom";
    static constexpr const char* MSG_PlayEnd = "PlayEnd@InterADCom";
    static constexpr const char* MSG_AdRevenuePaid = "AdRevenuePaid@InterADCom";

    InterADCom() : BaseADCom({ADType::Inter, TAG, MSG_PlayStart, MSG_AdRevenuePaid}) {}

private:
    void onHidden(const OptionalAD& ad) override;
};

/// Rewarded adverts, which end with `Success` when the reward arrives, and with `Failed` when closed without one.
class RewardADCom : public BaseADCom {
public:
    static constexpr const char* TAG = "[MaxSDK.Reward] ";
    static constexpr const char* MSG_PlayStart = "PlayStart@RewardADCom";
    static constexpr const char* MSG_PlayEnd = "PlayEnd@RewardADCom";
    static constexpr const char* MSG_Reward = "Reward@RewardADCom";
    static constexpr const char* MSG_AdRevenuePaid = "AdRevenuePaid@RewardADCom";

    RewardADCom() : BaseADCom({ADType::Reward, TAG, MSG_PlayStart, MSG_AdRevenuePaid}) {}

private:
    void onSdkReady() override;
    void onDisplayed(const ADInfo& ad) override;
    void onReward(const ADReward& reward, const OptionalAD& ad);
    void onHidden(const OptionalAD& ad) override;
    void pretendWatched() override;

    /// Whether the advert on the screen has had its result. Its closing must then not end the next one.
    bool isRewarded_ = false;
};

/// The banner at the bottom of the screen.
class BannerADCom : public AMediationCom {
public:
    // The first two have no property.
    static constexpr const char* MSG_ShowBanner = "ShowBanner@BannerADCom";
    static constexpr const char* MSG_HideBanner = "HideBanner@BannerADCom";
    static constexpr const char* MSG_AdRevenuePaid = "AdRevenuePaid@BannerADCom";

    /// Read once, when the SDK has started.
    Host::Color BgColor{0, 0, 0, 1};

    void Init(std::string unitCode) { SetUnitCode(std::move(unitCode)); }
    const std::string& UnitCode() const { return unitCode_; }
    void SetUnitCode(std::string unitCode) { unitCode_ = std::move(unitCode); }

    /// May be set before the SDK has started, and takes effect then.
    bool IsShow() const { return isShow_; }
    void SetIsShow(bool isShow);

    /// 0 while no banner is on the screen.
    float GetBannerPixelHeight() const;

private:
    void onSdkReady() override;
    void onRevenuePaid(const ADInfo& ad);
    void applyIsShow();

    std::string unitCode_;
    bool isInited_ = false;
    bool isShow_ = false;
};

} // namespace Tech::Velk::AppLovin
