#pragma once

#include "Host/Ui/PointerEvents.h"

#include <string_view>

namespace Tech::Velk::Orvan::OGUI::Coms {

/// Asks the game, when its scene object is clicked, to play the click sound and then to close the dialog around it.
/// Both messages carry the scene object as "go".
class GameUIConfigCom : public Host::Component, public Host::IClickHandler {
public:
    static constexpr std::string_view Msg_ClickSound = "ClickSound@GameUIConfigCom";
    static constexpr std::string_view Msg_CloseDialog = "CloseDialog@GameUIConfigCom";

    bool ClickSound = false;
    bool CloseDialog = false;

    void OnPointerClick(const Host::PointerEvent& event) override;
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
