#include "VelkEngine/Utils/GeoUtils.h"

#include "Host/Device/Device.h"
#include "Host/Scene/Transform.h"
#include "VelkEngine/Utils/AngleUtils.h"
#include "VelkLite/Logger/Log.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Tech::Velk::Orvan::Utils {
namespace {

using Host::Vector2;
using Host::Vector3;

constexpr Vector2 NoCrossing(std::numeric_limits<float>::infinity());

constexpr float GridStep = 0.5F;
constexpr float MaxGridPoints = 16e6F;

struct Box {
    Vector2 Min;
    Vector2 Max;
};

Box boxAround(std::initializer_list<Vector2> points) {
    Box box{*points.begin(), *points.begin()};
    for (const Vector2& point : points) {
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}

bool touch(Box a, Box b) {
    return a.Min.x <= b.Max.x && b.Min.x <= a.Max.x && a.Min.y <= b.Max.y && b.Min.y <= a.Max.y;
}

Vector2 onGround(Vector3 point) {
    return {point.x, point.z};
}

/// Twice the signed area of a triangle.
float area(Vector2 p, Vector2 q, Vector2 r) {
    return (p.x - r.x) * (q.y - r.y) - (p.y - r.y) * (q.x - r.x);
}

/// Where the foot of the perpendicular from `b` lies, from 0 at `a1` to 1 at `a2`. A projection needs no slope, and so
/// serves vertical lines as well.
double footFraction(glm::dvec2 a1, glm::dvec2 a2, glm::dvec2 b) {
    const glm::dvec2 along = a2 - a1;
    return a1 == a2 ? 0 : glm::dot(b - a1, along) / glm::dot(along, along);
}

Vector2 pointAt(glm::dvec2 a1, glm::dvec2 a2, double fraction) {
    return a1 + fraction * (a2 - a1);
}

/// One unit further out, for a coordinate that lies on the bounds.
float widened(float value, float min, float max) {
    return value + (value >= max ? 1.0F : 0.0F) - (value <= min ? 1.0F : 0.0F);
}

} // namespace

Vector2 GeoUtils::FindLineSegmentCrossPoint(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
    const float abc = area(a1, a2, b1);
    const float abd = area(a1, a2, b2);
    const float cda = area(b1, b2, a1);
    const float cdb = cda + abc - abd;
    if (abc * abd > 0 || cda * cdb > 0) {
        return NoCrossing;
    }
    if (abd == abc) {
        return touch(boxAround({a1, a2}), boxAround({b1, b2})) ? a1 : NoCrossing;
    }
    return a1 + cda / (abd - abc) * (a2 - a1);
}

Vector2 GeoUtils::FindCrossPoint(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
    const auto slope = [](Vector2 p, Vector2 q) { return (q.y - p.y) / (q.x - p.x); };
    if (b1.x == b2.x) {
        return a1.x == a2.x ? NoCrossing : Vector2(b1.x, a1.y - (a1.x - b1.x) * slope(a1, a2));
    }
    const float kb = slope(b1, b2);
    if (a1.x == a2.x) {
        return {a1.x, b1.y - (b1.x - a1.x) * kb};
    }
    const float ka = slope(a1, a2);
    if (ka == kb) {
        return NoCrossing;
    }
    const float x = (b1.y + a1.x * ka - b1.x * kb - a1.y) / (ka - kb);
    return {x, a1.y + ka * x - a1.x * ka};
}

Vector2 GeoUtils::FindVerticalPoint(Vector2 a1, Vector2 a2, Vector2 b) {
    return pointAt(a1, a2, footFraction(a1, a2, b));
}

float GeoUtils::DisPointToLine(Vector2 a1, Vector2 a2, Vector2 b) {
    return glm::distance(b, FindVerticalPoint(a1, a2, b));
}

Vector2 GeoUtils::NearPointToLineSegment(Vector2 a1, Vector2 a2, Vector2 b) {
    return pointAt(a1, a2, std::clamp(footFraction(a1, a2, b), 0.0, 1.0));
}

float GeoUtils::DisPointToLineSegment(Vector2 a1, Vector2 a2, Vector2 b) {
    return glm::distance(b, NearPointToLineSegment(a1, a2, b));
}

float GeoUtils::SideValue(Vector2 a1, Vector2 a2, Vector2 b) {
    return (a1.y * a2.x - a1.x * a2.y) + (a2.y - a1.y) * b.x + (a1.x - a2.x) * b.y;
}

float GeoUtils::SideValue(Vector3 a1, Vector3 a2, Vector3 b) {
    return SideValue(onGround(a1), onGround(a2), onGround(b));
}

bool GeoUtils::IsSameSide(Vector2 a1, Vector2 a2, Vector2 b, Vector2 c) {
    return SideValue(a1, a2, b) * SideValue(a1, a2, c) >= 0;
}

bool GeoUtils::IsSameSide(Vector3 l1, Vector3 l2, Vector3 p1, Vector3 p2) {
    return IsSameSide(onGround(l1), onGround(l2), onGround(p1), onGround(p2));
}

bool GeoUtils::PointInTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    return IsSameSide(a, b, p, c) && IsSameSide(b, c, p, a) && IsSameSide(a, c, p, b);
}

bool GeoUtils::IsCross(Vector2 a1, Vector2 a2, Vector2 a3, Host::Rect rect) {
    if (rect.Contains(a1) && rect.Contains(a2) && rect.Contains(a3)) {
        return true;
    }
    if (!touch(boxAround({a1, a2, a3}), {rect.Position(), rect.Position() + rect.Size()})) {
        return false;
    }
    const std::array corners{rect.Position(), Vector2(rect.XMax(), rect.y), Vector2(rect.x, rect.YMax()),
                             Vector2(rect.XMax(), rect.YMax())};
    const auto separates = [&](Vector2 from, Vector2 to, Vector2 opposite) {
        return std::ranges::none_of(corners, [&](Vector2 corner) { return IsSameSide(from, to, corner, opposite); });
    };
    return !separates(a1, a2, a3) && !separates(a2, a3, a1) && !separates(a3, a1, a2);
}

float GeoUtils::Overlaps(Host::Rect r1, Host::Rect r2) {
    if (!(r2.y < r1.YMax() && r1.y < r2.YMax() && r2.x < r1.XMax() && r1.x < r2.XMax())) {
        return 0;
    }
    return (std::min(r1.XMax(), r2.XMax()) - std::max(r1.x, r2.x)) *
           (std::min(r1.YMax(), r2.YMax()) - std::max(r1.y, r2.y));
}

Vector2 GeoUtils::Rotation2D(Vector2 p1, Vector2 p2, float angel) {
    const Vector2 arm = p1 - p2;
    const float cos = std::cos(angel);
    const float sin = std::sin(angel);
    return {p2.x + arm.x * cos - arm.y * sin, p2.y + arm.x * sin + arm.y * cos};
}

float GeoUtils::Angle(Vector2 from, Vector2 to) {
    const Vector2 way = to - from;
    if (glm::length(way) < 1e-15F) {
        return 0;
    }
    const float angle = std::atan2(std::abs(way.y), way.x);
    return way.y < 0 ? -angle : angle;
}

Vector2 GeoUtils::VectorLength(float angle, float length) {
    return AngleUtils::DisTo2D(length, angle);
}

Vector3 GeoUtils::LinePlaneCrossPoint(Vector3 point, Vector3 direct, Vector3 planeNormal, Vector3 planePoint) {
    return point + glm::dot(planePoint - point, planeNormal) / glm::dot(direct, planeNormal) * direct;
}

Vector3 GeoUtils::ScreenPosToPlanePos(const Host::Ref<Host::Camera>& camera, Vector2 screenPos, float planeY) {
    const Host::Ray sight = camera->ScreenPointToRay(screenPos);
    return LinePlaneCrossPoint(sight.Origin, sight.Direction, {0, 1, 0}, {0, planeY, 0});
}

std::vector<Vector3> GeoUtils::ScreenToScenePoints(const Host::Ref<Host::Camera>& camera) {
    const Vector2 screen = Host::Screen::Size();
    const auto seenAt = [&](Vector2 corner) { return onGround(ScreenPosToPlanePos(camera, corner * screen, 0)); };
    const std::array seen{seenAt({0, 0}), seenAt({0, 1}), seenAt({1, 1}), seenAt({1, 0})};

    const Box box = boxAround({seen[0], seen[1], seen[2], seen[3]});
    const Vector2 first = glm::floor(box.Min);
    const Vector2 counts = (Vector2(std::nearbyint(box.Max.x), std::nearbyint(box.Max.y)) - first) / GridStep;
    const bool isFinite = std::ranges::all_of(seen, [](Vector2 point) { return std::isfinite(point.x + point.y); });
    if (!isFinite || !((counts.x + 1) * (counts.y + 1) <= MaxGridPoints)) {
        Log::Error("{0} sees too much ground for a grid: from {1} to {2}", camera, box.Min, box.Max);
        return {};
    }

    std::array<Vector3, 4> c;
    std::ranges::transform(seen, c.begin(), [&](Vector2 point) {
        return Vector3(widened(point.x, box.Min.x, box.Max.x), 0, widened(point.y, box.Min.y, box.Max.y));
    });

    // Counted in integers: far from the origin, half a unit added to a float changes nothing.
    std::vector<Vector3> points;
    for (int column = 0; column < static_cast<int>(counts.x); ++column) {
        for (int row = 0; row < static_cast<int>(counts.y); ++row) {
            const Vector3 point = Vector3(first.x, 0, first.y) + Vector3(column, 0, row) * GridStep;
            if (PointInTriangle(point, c[0], c[1], c[2]) || PointInTriangle(point, c[2], c[3], c[0])) {
                points.push_back(point);
            }
        }
    }
    return points;
}

} // namespace Tech::Velk::Orvan::Utils
