#pragma once

#include "Host/Scene/Component.h"

namespace Velk::Zemlox::Com {

/// Turns its object clockwise, to show that the game is busy and not stuck.
class SpinnerCom : public Host::Component {
public:
    float DegreesPerSecond = 300;

private:
    void OnUpdate() override;
};

} // namespace Velk::Zemlox::Com
