/*
 * Opens scenes, looks things up among the roots and makes copies of objects. `Load` and both forms
 * of `Instantiate` follow one path: `Assembler::Copy` makes a separate copy, and
 * `Assembler::PutInScene` then brings it into play. The lookups read the root list that `Scenode`
 * keeps.
 */
#include "Host/Scene/Scene.h"

#include "Host/Scene/Assembler.h"

namespace Host {

void Scene::Load(const Ref<Scenode>& layout) {
    // Copied first: the old scene stays if that fails, and its end may take the layout's bundle with it.
    const Ref<Scenode> copy = Assembler::Copy(*layout);
    for (const Ref<Scenode>& root : Roots()) {
        // `Roots` gave a copy of the list, so destroying one root may change the scene meanwhile.
        // Each handle is therefore tested again, as is whether the object still is a root.
        if (root && !root->isKept_ && !root->parent_) {
            Destroy(root);
        }
    }

    std::vector<Ref<Scenode>> newRoots;
    for (const auto& child : copy->children_) {
        newRoots.emplace_back(child.get());
    }
    Assembler::PutInScene(newRoots, nullptr);
    // Comes last, since destroying an object takes its children along: they must have left the
    // copy by now.
    Destroy(copy);
}

std::vector<Ref<Scenode>> Scene::Roots() {
    std::vector<Ref<Scenode>> roots;
    roots.reserve(Scenode::roots().size());
    for (const auto& root : Scenode::roots()) {
        roots.emplace_back(root.get());
    }
    return roots;
}

Ref<Component> Scene::FindComponent(const Base::Type& type) {
    for (const auto& root : Scenode::roots()) {
        if (const auto found = root->GetComponentsInChildren(type); !found.empty()) {
            return found.front();
        }
    }
    return nullptr;
}

std::uint64_t Scene::Version() {
    return Scenode::sceneVersion();
}

Ref<Scenode> Instantiate(const Ref<Scenode>& original, const Ref<Transform>& parent) {
    const Ref<Scenode> copy = Assembler::Copy(*original);
    Assembler::PutInScene({&copy, 1}, parent);
    return copy;
}

Ref<Scenode> Instantiate(const Ref<Scenode>& original, Vector3 position, Quaternion rotation) {
    const Ref<Scenode> copy = Assembler::Copy(*original);
    // Placed before it enters the scene, so components that start up there already find it in
    // position.
    copy->GetTransform()->SetLocalPosition(position);
    copy->GetTransform()->SetLocalRotation(rotation);
    Assembler::PutInScene({&copy, 1}, nullptr);
    return copy;
}

} // namespace Host
