/*
 * Builds and copies trees of scene objects while they are outside the scene, and then moves them
 * in. `Copy` makes the whole structure before it copies fields, because a field may point to an
 * object further on in the tree. `PutInScene` likewise links and refreshes all nodes before any
 * component is notified, so handlers meet finished trees. A node has to be held at each step, by
 * its parent, by `Lifetime` or by a local pointer.
 */
#include "Host/Scene/Assembler.h"

#include "Base/Error.h"
#include "Base/Members.h"
#include "Host/Scene/Lifetime.h"

#include <unordered_map>

namespace Host {

/// Makes every object and component first and copies the fields afterwards, since a field may refer to any of them.
class Assembler::Copier {
public:
    void CopyStructure(const Scenode& original, Scenode& copy) {
        copy.isActive_ = original.isActive_;
        copy.layer_ = original.layer_;
        copies_.emplace(original.GetIdentity(), &copy);
        for (const auto& component : original.components_) {
            // The factory also serves classes that have no description. It is handed on so that
            // the copy can be copied in the same way.
            const auto twin = component->factory_ ? component->factory_() : NewComponent(*component->type_);
            twin->factory_ = component->factory_;
            copies_.emplace(component->GetIdentity(), copy.install(twin));
            components_.push_back(component);
        }
        for (const auto& child : original.children_) {
            // The new node is linked below `copy` before the recursion, so children keep their
            // order.
            CopyStructure(*child, *NewNode(child->Name(), &copy));
        }
    }

    void CopyFields() const {
        // A reference to something within the tree is turned to its copy, while other values stay
        // as they are. If A is copied with its child B, a field that points to B gets the new B,
        // but one that points to an outside C still points to C.
        const Base::Remap remap = [&](const Base::Value& value) {
            const auto* const object = value.Peek<Base::Object>();
            const auto found = object ? copies_.find(object->GetIdentity()) : copies_.end();
            return found == copies_.end() ? value : Base::Value(found->second);
        };
        for (const auto& component : components_) {
            Base::CopyFields(Base::Instance::Of(*component), Base::Instance::Of(*copies_.at(component->GetIdentity())),
                             remap);
        }
    }

private:
    // From the identity of each original to its copy. `CopyStructure` must have filled it before
    // `CopyFields` looks anything up.
    std::unordered_map<Base::Identity, Ref<Object>> copies_;
    std::vector<std::shared_ptr<Component>> components_;
};

Ref<Scenode> Assembler::NewNode(std::string name, const Ref<Scenode>& parent) {
    const auto node = Base::New<Scenode>();
    node->SetName(std::move(name));
    node->install(Base::New<Transform>());
    // The local pointer ends with this call, so either the parent or `Lifetime` has to take the
    // node over.
    if (parent) {
        node->link(parent.Get());
    } else {
        Lifetime::Adopt(node);
    }
    return node.get();
}

std::shared_ptr<Component> Assembler::NewComponent(const Base::Type& type) {
    if (!type.IsA(Base::Type::Of<Component>()) || !type.CanCreate()) {
        throw Base::ArgumentError(Base::Format("{0} is no described component that can be made", type));
    }
    return type.Create().Get<std::shared_ptr<Component>>();
}

Ref<Scenode> Assembler::Copy(const Scenode& original) {
    const Ref<Scenode> copy = NewNode(original.Name(), nullptr);
    try {
        Copier copier;
        copier.CopyStructure(original, *copy);
        copier.CopyFields();
    } catch (...) {
        // A half-made copy is still a root held by `Lifetime`, so it has to be destroyed before
        // the failure is passed on.
        Destroy(copy);
        throw;
    }
    return copy;
}

void Assembler::PutInScene(std::span<const Ref<Scenode>> nodes, const Ref<Transform>& parent) {
    Scenode* const above = parent ? &parent->node() : nullptr;
    Scenode::Components affected;
    for (const Ref<Scenode>& node : nodes) {
        // Releasing and unlinking give up the node's other owners, so this share carries it until
        // it is linked again.
        const auto held = Base::Shared(&*node);
        if (above && !above->isInScene_) {
            Destroy(node);
            throw Base::ArgumentError(Base::Format("{0} cannot be put into a template", held->Name()));
        }
        Lifetime::Release(*held);
        held->unlink();
        markInScene(*held);
        held->link(above);
        held->refresh(affected);
    }
    // Notified only after the loop, since a handler may look for any of the other nodes.
    Scenode::notify(affected);
    Scenode::childrenChanged(above);
}

// The flag is kept on each node, so the whole subtree has to be walked.
void Assembler::markInScene(Scenode& node) {
    node.isInScene_ = true;
    for (const auto& child : node.children_) {
        markInScene(*child);
    }
}

} // namespace Host
