#pragma once

#include "Host/Scene/Component.h"

#include <vector>

namespace Velk::Zemlox::Com {

/// Measures the frame rate while it is on an active object.
class FPSCom : public Host::Component {
public:
    /// The mean rate of the last ten frames, rounded.
    static int FPS;

private:
    void OnUpdate() override;

    std::vector<float> rates_;
};

} // namespace Velk::Zemlox::Com
