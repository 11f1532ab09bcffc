#pragma once

#include "Host/Scene/Component.h"
#include "Host/Scene/Math.h"

#include <array>
#include <memory>

namespace Tech::Velk::Orvan::Core {

struct TouchSolt {
    bool active = false;
    int id = 0;
    Host::Vector2 pos;
};

/// Slots in which a script may keep track of fingers. The component itself never fills them.
class TouchEventCom : public Host::Component {
public:
    static constexpr int SoltSize = 4;

    std::array<std::shared_ptr<TouchSolt>, SoltSize> solts;
};

} // namespace Tech::Velk::Orvan::Core
