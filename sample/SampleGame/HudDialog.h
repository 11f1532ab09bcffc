#pragma once

#include "Zemlox/UI/IDialog.h"

namespace Velk::Zemlox::SampleGame {

/// The buttons around the valley. Like every screen, it gets the template that is named after its class, and a method
/// `OnClick_<Node>` runs when that node of the template is clicked.
class HudDialog : public UI::IDialog {
public:
    /// Without a background, clicks beside the buttons reach the world.
    UI::DialogProp Props() const override { return UI::DialogProp::NoBackground; }

    void OnClick_Ranking();
    void OnClick_Help(Host::Ref<Host::Scenode> button);
};

} // namespace Velk::Zemlox::SampleGame
