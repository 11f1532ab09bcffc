#include "Host/Render/Physics.h"

#include "Base/Describe.h"
#include "Host/Render/ActiveSet.h"
#include "Host/Scene/Transform.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace Host {

DESCRIBE_TYPE(Collider) {
    type.Field(MEMBER(Center));
}

DESCRIBE_TYPE(BoxCollider) {
    type.Field(MEMBER(Size));
}

DESCRIBE_TYPE(SphereCollider) {
    type.Field(MEMBER(Radius));
}

void Collider::OnEnable() {
    ActiveSet<Collider>::Add(this);
}

void Collider::OnDisable() {
    ActiveSet<Collider>::Remove(this);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Matrix toWorld = GetTransform()->LocalToWorld();
    if (!std::isnormal(glm::determinant(toWorld))) {
        return std::nullopt;
    }

    // The direction keeps the length that the transform gives it, so distances along it stay those of the world.
    const Matrix toLocal = glm::inverse(toWorld);
    const Vector3 origin = Vector3(toLocal * glm::vec4(ray.Origin, 1)) - Center;
    const Vector3 direction = toLocal * glm::vec4(ray.Direction, 0);

    float enter = -INFINITY;
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(Size[axis]) / 2;
        if (direction[axis] != 0) {
            const float low = (-half - origin[axis]) / direction[axis];
            const float high = (half - origin[axis]) / direction[axis];
            enter = std::max(enter, std::min(low, high));
            leave = std::min(leave, std::max(low, high));
        } else if (std::abs(origin[axis]) > half) {
            return std::nullopt;
        }
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Matrix toWorld = GetTransform()->LocalToWorld();
    const float scale = std::max({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])});
    const float radius = Radius * scale;

    const Vector3 toCenter = Vector3(toWorld * glm::vec4(Center, 1)) - ray.Origin;
    const float along = glm::dot(toCenter, ray.Direction);
    const Vector3 across = toCenter - along * ray.Direction;
    const float halfChordSquared = radius * radius - glm::dot(across, across);
    if (!(halfChordSquared > 0)) {
        return std::nullopt;
    }
    const float enter = along - std::sqrt(halfChordSquared);
    return enter >= 0 ? std::optional(enter) : std::nullopt;
}

Ref<Collider> Raycast(const Ray& ray, float maxDistance) {
    Ref<Collider> nearest;
    for (const Ref<Collider>& collider : ActiveSet<Collider>::All()) {
        const std::optional<float> distance = collider->Intersect(ray);
        if (distance && (nearest ? *distance < maxDistance : *distance <= maxDistance)) {
            nearest = collider;
            maxDistance = *distance;
        }
    }
    return nearest;
}

} // namespace Host
