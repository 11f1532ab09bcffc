#pragma once

#include "Host/Scene/Math.h"
#include "VelkEngine/Core/Namespaces.h"

#include <cmath>
#include <numbers>

namespace Tech::Velk::Orvan::Utils {

/// An angle is in radians, counter-clockwise from the x axis. A y rotation is the host's: degrees about the vertical
/// axis, clockwise from the z axis.
class AngleUtils {
public:
    AngleUtils() = delete;

    /// The direction from `start` to `end` on the ground, from the x axis towards z.
    static float P2P2DAngle(Host::Vector3 start, Host::Vector3 end) {
        return EulerAngle({start.x, start.z}, {end.x, end.z});
    }

    /// The direction from `p1` to `p2`, in radians.
    static float EulerAngle(Host::Vector2 p1, Host::Vector2 p2) { return std::atan2(p2.y - p1.y, p2.x - p1.x); }

    static Host::Vector2 DisTo2D(float dis, float angle) { return {std::cos(angle) * dis, std::sin(angle) * dis}; }

    static float AngleToYRotation(float angle) { return angle / -Pi * 180 + 90; }
    static float YRotationToAngle(float value) { return (value - 90) / -180 * Pi; }

    // The same for an angle in degrees.
    static float EulerAngleToYRotation(float angle) { return 90 - angle; }
    static float YRotationToEulerAngle(float value) { return -(value - 90); }

    /// Degrees into the range from 0 to 360: 360 stays, and 720 becomes 0. NaN for a value that is not finite.
    static float NormalizeEulerAngle(float value) {
        const float rest = value == 360 ? value : std::fmod(value, 360.0F);
        return rest < 0 ? rest + 360 : std::abs(rest);
    }

private:
    static constexpr float Pi = std::numbers::pi_v<float>;
};

} // namespace Tech::Velk::Orvan::Utils
