#pragma once

#include "Host/Render/Camera.h"
#include "Host/Scene/Math.h"
#include "VelkEngine/Core/Namespaces.h"

#include <vector>

namespace Tech::Velk::Orvan::Utils {

/// Plane geometry. Lines and segments are given by two points; 3D points are taken as their x and z, on the ground.
/// Angles are radians, counter-clockwise.
class GeoUtils {
public:
    GeoUtils() = delete;

    using Vector2 = Host::Vector2;
    using Vector3 = Host::Vector3;

    /// Where two segments cross or touch; `a1` if they do so along one line. Else positive infinity.
    static Vector2 FindLineSegmentCrossPoint(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2);

    /// Where two lines cross; positive infinity if they are parallel.
    static Vector2 FindCrossPoint(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2);

    /// The foot of the perpendicular from `b` to a line; `a1` if that is also `a2`.
    static Vector2 FindVerticalPoint(Vector2 a1, Vector2 a2, Vector2 b);
    static float DisPointToLine(Vector2 a1, Vector2 a2, Vector2 b);

    static Vector2 NearPointToLineSegment(Vector2 a1, Vector2 a2, Vector2 b);
    static float DisPointToLineSegment(Vector2 a1, Vector2 a2, Vector2 b);

    /// Positive if `b` lies to the right of the way from `a1` to `a2`, negative to the left, and 0 on the line.
    static float SideValue(Vector2 a1, Vector2 a2, Vector2 b);
    static float SideValue(Vector3 a1, Vector3 a2, Vector3 b);

    /// Whether the last two points are on one side of the line. A point on it is on both.
    static bool IsSameSide(Vector2 a1, Vector2 a2, Vector2 b, Vector2 c);
    static bool IsSameSide(Vector3 l1, Vector3 l2, Vector3 p1, Vector3 p2);

    /// The edges count as inside.
    static bool PointInTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c);

    /// Whether a triangle and a rectangle touch or overlap.
    static bool IsCross(Vector2 a1, Vector2 a2, Vector2 a3, Host::Rect rect);

    /// The area that two rectangles share.
    static float Overlaps(Host::Rect r1, Host::Rect r2);

    /// `p1` turned about `p2`.
    static Vector2 Rotation2D(Vector2 p1, Vector2 p2, float angel);

    /// The direction from `from` to `to`, from -π to π; 0 if they are the same.
    static float Angle(Vector2 from, Vector2 to);
    static Vector2 VectorLength(float angle, float length);

    /// Where a line in space meets a plane. Not finite if they are parallel.
    static Vector3 LinePlaneCrossPoint(Vector3 point, Vector3 direct, Vector3 planeNormal, Vector3 planePoint);

    /// Where the line of sight through a screen position meets the level plane at the height `planeY`.
    static Vector3 ScreenPosToPlanePos(const Host::Ref<Host::Camera>& camera, Vector2 screenPos, float planeY);

    /// The points of a half-unit grid on the ground that `camera` sees, by rising x and then z. Empty, with an error in
    /// the log, if the view reaches so close to the horizon that it spans more than 16 million.
    static std::vector<Vector3> ScreenToScenePoints(const Host::Ref<Host::Camera>& camera);
};

} // namespace Tech::Velk::Orvan::Utils
