#pragma once

#include "Plugins/AppLovin/ADComs.h"

namespace Tech::Velk::AppLovin {

/// Starts the mediation SDK and plays adverts. It lives on one entity, for the rest of the game:
///
///     const auto ads = Base::New<GameEntity>("ads")->NewCom<MaxSDKCom>();
///     ads->Init(key, interUnit, rewardUnit, bannerUnit);
///     ads->PlayRewardAD([](ADResultCode result) { ... });
///
/// Main thread only.
class MaxSDKCom : public Orvan::Entity::IGameCom {
public:
    static constexpr const char* TAG = "[MaxSDK] ";

    /// Sent on the entity when the SDK has started.
    static constexpr const char* MSG_InitOK = AMediationCom::MSG_InitOK;

    /// Once in a process, and only on an entity, to which it adds the three advert components. A kind of advert whose
    /// unit is empty is never loaded.
    void Init(const std::string& key, const std::string& interUnitCode, const std::string& rewardUnitCode,
              const std::string& bannerUnitCode, const std::string& userID = {});

    const std::string& Key() const { return key_; }
    bool InitOK() const { return initOK_; }

    // See `BaseADCom::Play`. Without an entity the result is `Failed`.
    void PlayInterAD(ADCallback callback);
    void PlayRewardAD(ADCallback callback);

    void ShowDebugger();

    void OnInit(const std::shared_ptr<Orvan::Entity::GameEntity>& entity) override { entity_ = entity; }
    void OnDestroy() override;

private:
    template <class Com>
    void play(ADCallback callback);
    void onInitOK();

    std::weak_ptr<Orvan::Entity::GameEntity> entity_;
    std::string key_;
    bool initOK_ = false;
};

} // namespace Tech::Velk::AppLovin
