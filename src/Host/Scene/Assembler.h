#pragma once

#include "Host/Scene/Scenode.h"

#include <span>

namespace Host {

/// Builds trees of objects outside the scene, where no component is notified: templates, and copies that are not yet
/// whole. The root of such a tree is an asset. Internal to the host.
class Assembler {
public:
    Assembler() = delete;

    /// The last child of `parent`, which is outside the scene, or without one the root of a new tree.
    static Ref<Scenode> NewNode(std::string name, const Ref<Scenode>& parent);

    /// Throws `Base::ArgumentError` unless `type` is a described component.
    static std::shared_ptr<Component> NewComponent(const Base::Type& type);

    /// A new tree, as `Instantiate` describes it.
    static Ref<Scenode> Copy(const Scenode& original);

    /// Moves all of `nodes` into the scene, below `parent` or as roots, and only then notifies their components.
    static void PutInScene(std::span<const Ref<Scenode>> nodes, const Ref<Transform>& parent);

private:
    class Copier;

    static void markInScene(Scenode& node);
};

} // namespace Host
