#pragma once

#include "Host/Scene/Component.h"
#include "Host/Scene/Math.h"

#include <optional>

namespace Host {

/// A shape that rays can hit, in the space of its transform.
class Collider : public Component {
public:
    Vector3 Center;

    /// How far along `ray` it enters the shape; nothing if it misses, or starts inside.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    Vector3 Size{1, 1, 1};

    std::optional<float> Intersect(const Ray& ray) const override;
};

/// Stays a sphere, by the largest of its transform's scales.
class SphereCollider : public Collider {
public:
    float Radius = 0.5F;

    std::optional<float> Intersect(const Ray& ray) const override;
};

/// The nearest active and enabled collider that `ray` hits within `maxDistance`.
Ref<Collider> Raycast(const Ray& ray, float maxDistance);

} // namespace Host
