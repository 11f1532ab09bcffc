#pragma once

#include "Host/Scene/Scenode.h"

namespace Host {

/// The objects that are in play.
class Scene {
public:
    Scene() = delete;

    /// Destroys every root that is not kept across scenes, and makes the children of `layout`, a template, the new
    /// roots. All of them exist before the first `OnCreate` runs.
    static void Load(const Ref<Scenode>& layout);

    /// In the order in which they became roots.
    static std::vector<Ref<Scenode>> Roots();

    /// The first component that is a `type` on any active object.
    static Ref<Component> FindComponent(const Base::Type& type);
};

/// Copies a template or a live object, with its children, its components and their described fields. References to
/// objects within `original` become references to their copies. The copy keeps the local placement of the original.
Ref<Scenode> Instantiate(const Ref<Scenode>& original, const Ref<Transform>& parent = nullptr);

/// The same, as a root at a given place.
Ref<Scenode> Instantiate(const Ref<Scenode>& original, Vector3 position, Quaternion rotation);

} // namespace Host
