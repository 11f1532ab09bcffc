#pragma once

#include "Host/Scene/Scenode.h"

namespace Host {

/// A scene as an asset: `Scene::Load(asset->Layout())` opens it.
class SceneAsset : public Object {
public:
    /// `layout` is destroyed with the asset.
    explicit SceneAsset(Ref<Scenode> layout) : layout_(std::move(layout)) {}

    const Ref<Scenode>& Layout() const { return layout_; }

private:
    void OnDestroy() override { Destroy(layout_); }

    Ref<Scenode> layout_;
};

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

    /// Changes whenever an object or a component comes, goes, moves in the hierarchy or is switched on or off, so that
    /// whoever keeps a list of them knows when to make it anew.
    static std::uint64_t Version();
};

/// Copies a template or a live object, with its children, its components and their described fields. References to
/// objects within `original` become references to their copies. The copy keeps the local placement of the original.
Ref<Scenode> Instantiate(const Ref<Scenode>& original, const Ref<Transform>& parent = nullptr);

/// The same, as a root at a given place.
Ref<Scenode> Instantiate(const Ref<Scenode>& original, Vector3 position, Quaternion rotation);

} // namespace Host
