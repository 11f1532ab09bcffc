#pragma once

#include "Plugins/AppLovin/MediationSdk.h"
#include "VelkEngine/Entity/GameEntity.h"

namespace Tech::Velk::AppLovin {

/// The base of the components that begin their work once the mediation SDK has started. From then on the SDK keeps
/// them alive: destroying their entity only stops their messages. Main thread only.
class AMediationCom : public Orvan::Entity::IGameCom {
public:
    /// Sent on the entity by `MaxSDKCom`.
    static constexpr const char* MSG_InitOK = "InitOK@MaxSDKCom";

    void OnInit(const std::shared_ptr<Orvan::Entity::GameEntity>& entity) override {
        entity_ = entity;
        entity->AddListener(MSG_InitOK, initListener());
    }

    void OnDestroy() override {
        if (const auto entity = std::exchange(entity_, {}).lock()) {
            entity->RemoveListener(MSG_InitOK, initListener());
        }
    }

protected:
    virtual void onSdkReady() = 0;

    template <class... Props>
    void send(std::string_view name, const Props&... props) const {
        if (const auto entity = entity_.lock()) {
            entity->SendMsg(name, props...);
        }
    }

private:
    Msg::MsgListener initListener() { return {Base::Shared(this), &AMediationCom::onInitOK}; }
    void onInitOK(Msg::MsgData* /*msg*/) { onSdkReady(); }

    std::weak_ptr<Orvan::Entity::GameEntity> entity_;
};

} // namespace Tech::Velk::AppLovin
