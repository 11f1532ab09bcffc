#include "Host/Scene/Transform.h"

#include "Base/Describe.h"
#include "Host/Scene/Scenode.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Host {
namespace {

/// `a / b`, with that of `otherwise` for each axis on which `b` is 0.
Vector3 divide(Vector3 a, Vector3 b, Vector3 otherwise) {
    for (int axis = 0; axis < 3; ++axis) {
        a[axis] = b[axis] != 0 ? a[axis] / b[axis] : otherwise[axis];
    }
    return a;
}

} // namespace

DESCRIBE_TYPE(Transform) {
    type.Property("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("LocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
    type.Property("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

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
    for (const Scenode* above = to; above; above = above->parent_) {
        if (above == &moved) {
            throw Base::ArgumentError(Base::Format("{0} cannot be put below itself", Name()));
        }
    }
    if (!moved.isInScene_ || (to && !to->isInScene_)) {
        throw Base::ArgumentError(Base::Format("{0} cannot be moved into, out of or within a template", Name()));
    }

    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = worldScale();
    const auto held = Base::Shared(&moved);
    moved.unlink();
    moved.link(to);
    if (keepWorldPlacement && from != to) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(to ? divide(scale, to->transform_->worldScale(), LocalScale()) : scale);
    }

    moved.refreshAndNotify();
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
    return siblings ? static_cast<int>(std::ranges::find(*siblings, Base::Shared(node_)) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (Scenode::Nodes* const siblings = node().siblings()) {
        const auto held = Base::Shared(node_);
        std::erase(*siblings, held);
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

Vector3 Transform::LocalPosition() const {
    return position_;
}

void Transform::SetLocalPosition(Vector3 position) {
    position_ = position;
}

Quaternion Transform::LocalRotation() const {
    return rotation_;
}

void Transform::SetLocalRotation(Quaternion rotation) {
    rotation_ = glm::normalize(rotation);
}

Vector3 Transform::LocalScale() const {
    return scale_;
}

void Transform::SetLocalScale(Vector3 scale) {
    scale_ = scale;
}

Vector3 Transform::Position() const {
    return parent() ? parent()->ToWorld(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent() ? parent()->ToLocal(position) : position);
}

Quaternion Transform::Rotation() const {
    return parent() ? parent()->Rotation() * LocalRotation() : LocalRotation();
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent() ? glm::inverse(parent()->Rotation()) * rotation : rotation);
}

Vector3 Transform::worldScale() const {
    return parent() ? parent()->worldScale() * LocalScale() : LocalScale();
}

Matrix Transform::LocalToWorld() const {
    const Matrix local =
        glm::scale(glm::translate(Matrix(1), LocalPosition()) * glm::mat4_cast(LocalRotation()), LocalScale());
    return parent() ? parent()->LocalToWorld() * local : local;
}

Vector3 Transform::ToWorld(Vector3 localPoint) const {
    const Vector3 inParent = LocalPosition() + LocalRotation() * (LocalScale() * localPoint);
    return parent() ? parent()->ToWorld(inParent) : inParent;
}

Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    const Vector3 inParent = parent() ? parent()->ToLocal(worldPoint) : worldPoint;
    return divide(glm::inverse(LocalRotation()) * (inParent - LocalPosition()), LocalScale(), Vector3(0));
}

} // namespace Host
