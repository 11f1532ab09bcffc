#include "Zemlox/Com/SpinnerCom.h"

#include "Base/Describe.h"
#include "Host/Scene/Time.h"
#include "Host/Scene/Transform.h"

#include <cmath>

namespace Velk::Zemlox::Com {

DESCRIBE_TYPE(SpinnerCom) {
    type.Field(MEMBER(DegreesPerSecond));
}

void SpinnerCom::OnUpdate() {
    const auto degrees = static_cast<float>(std::fmod(Host::Time::Unscaled() * DegreesPerSecond, 360));
    GetTransform()->SetLocalRotation(Host::FromEuler({0, 0, -degrees}));
}

} // namespace Velk::Zemlox::Com
