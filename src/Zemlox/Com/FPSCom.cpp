#include "Zemlox/Com/FPSCom.h"

#include "Base/Describe.h"
#include "Host/Scene/Time.h"

#include <numeric>

namespace Velk::Zemlox::Com {

DESCRIBE_TYPE(FPSCom) {}

int FPSCom::FPS = 0;

void FPSCom::OnUpdate() {
    constexpr std::size_t frames = 10;

    // A frame that took no time has no rate.
    if (Host::Time::Delta() < 1e-6F) {
        return;
    }
    if (rates_.size() == frames) {
        rates_.erase(rates_.begin());
    }
    rates_.push_back(1 / Host::Time::Delta());
    FPS = static_cast<int>(std::reduce(rates_.begin(), rates_.end()) / static_cast<float>(rates_.size()) + 0.5F);
}

} // namespace Velk::Zemlox::Com
