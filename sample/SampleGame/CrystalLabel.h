#pragma once

#include "Host/Ui/Graphic.h"
#include "VelkLite/Msg/MsgData.h"
#include "Zemlox/UI/ISceneUI.h"

namespace Velk::Zemlox::SampleGame {

/// The player's count, floating above an object of the world.
class CrystalLabel : public UI::ISceneUI {
public:
    void OnCreate(const Host::Ref<Host::Scenode>& ui) override;
    void OnDestroy() override;

private:
    void showCount(MsgData* msg = nullptr);

    Host::Ref<Host::Text> count_;
};

} // namespace Velk::Zemlox::SampleGame
