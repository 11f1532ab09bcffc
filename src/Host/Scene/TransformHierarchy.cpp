/*
 * Reads and changes the tree of scene objects by way of their transforms. The links themselves
 * live in `Scenode`, so the methods go to their node and give back the transforms found there.
 * `SetParent` makes its checks before it changes anything, then relinks, restores the placement
 * and notifies last, when the tree is complete again.
 */
#include "Base/Error.h"
#include "Host/Scene/Scenode.h"
#include "Host/Scene/Transform.h"

#include <algorithm>

// A transform's parent and children, which its scene object keeps.
namespace Host {

Scenode& Transform::node() const {
    return *GetScenode();
}

Transform* Transform::parent() const {
    return node_ && node_->parent_ ? node_->parent_->transform_ : nullptr;
}

Ref<Transform> Transform::Parent() const {
    return parent();
}

void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPlacement) {
    Scenode& moved = node();
    Scenode* const from = moved.parent_;
    Scenode* const to = parent ? &parent->node() : nullptr;
    // Climbs from the new parent to its root. Starting at `to` itself also catches an object that
    // is made its own parent.
    for (const Scenode* above = to; above; above = above->parent_) {
        if (above == &moved) {
            throw Base::ArgumentError(Base::Format("{0} cannot be put below itself", Name()));
        }
    }
    if (!moved.isInScene_ || (to && !to->isInScene_)) {
        throw Base::ArgumentError(Base::Format("{0} cannot be moved into, out of or within a template", Name()));
    }

    // Read while the old parent is still linked, since these getters climb the present chain.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = worldScale();
    // The list of children holds shared pointers, and `unlink` may drop the last one. This keeps
    // the object alive until it is linked again and the callbacks are through.
    const auto held = Base::Shared(&moved);
    moved.unlink();
    moved.link(to);
    // Under the same parent the local placement still holds, and the move only changes the order.
    if (keepWorldPlacement && from != to) {
        SetPosition(position);
        SetRotation(rotation);
        setWorldScale(scale);
    }

    moved.refreshAndNotify();
    // A move within one parent leaves out `OnParentChanged` and tells that parent once, by the
    // last call.
    if (from != to) {
        Scenode::childrenChanged(from);
        if (moved.transform_) {
            Base::TryOrReport([&] { moved.transform_->OnParentChanged(); });
        }
    }
    Scenode::childrenChanged(to);
}

int Transform::ChildCount() const {
    return static_cast<int>(node().children_.size());
}

Ref<Transform> Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw Base::ArgumentError(Base::Format("{0} has no child {1}", Name(), index));
    }
    return node().children_[index]->transform_;
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    children.reserve(node().children_.size());
    for (const auto& child : node().children_) {
        children.emplace_back(child->transform_);
    }
    return children;
}

int Transform::SiblingIndex() const {
    const Scenode::Nodes* const siblings = node().siblings();
    // An object without a list of siblings counts as the first.
    return siblings ? static_cast<int>(std::ranges::find(*siblings, Base::Shared(node_)) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (Scenode::Nodes* const siblings = node().siblings()) {
        // Keeps the object alive between the erase and the insert.
        const auto held = Base::Shared(node_);
        std::erase(*siblings, held);
        // The index counts the list without this child. In A, B, C, moving A to 1 gives B, A, C,
        // and moving it to 2 gives B, C, A.
        siblings->insert(index < 0 || index > std::ssize(*siblings) ? siblings->end() : siblings->begin() + index,
                         held);
        ++Scenode::sceneVersion();
        Scenode::childrenChanged(held->parent_);
    }
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const Scenode* const found = node().findBelow(path, true);
    return found ? found->transform_ : nullptr;
}

} // namespace Host
