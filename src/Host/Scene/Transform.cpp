/*
 * Stores a placement relative to the parent and derives the world placement from it. World getters
 * climb through `parent()` to the root, and world setters convert the value into the parent's
 * space before they call the local setters. Nothing is cached, so a moved parent shows in its
 * descendants at the next read.
 */
#include "Host/Scene/Transform.h"

#include "Base/Describe.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

// The place in space. TransformHierarchy.cpp has the parent and the children.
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
    // `LocalToWorld` and `ToWorld` count on a unit quaternion; another length would distort what
    // they turn.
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
    // The world rotation is the parent's times the local one, so the parent's inverse has to stand
    // on the left. Quaternion products depend on their order.
    SetLocalRotation(parent() ? glm::inverse(parent()->Rotation()) * rotation : rotation);
}

Vector3 Transform::worldScale() const {
    // Multiplied axis by axis; the rotations between the levels play no part.
    return parent() ? parent()->worldScale() * LocalScale() : LocalScale();
}

void Transform::setWorldScale(Vector3 scale) {
    // Where the parent's scale is 0, no local scale could give the wanted one, so the present one
    // stays. A parent at (2, 0, 1) and a wanted (4, 4, 4) give 2 for x and 4 for z, and leave y
    // alone.
    SetLocalScale(parent() ? divide(scale, parent()->worldScale(), LocalScale()) : scale);
}

Matrix Transform::LocalToWorld() const {
    // Works on a point from right to left: scale, turn, then move, the same order as in `ToWorld`.
    const Matrix local =
        glm::scale(glm::translate(Matrix(1), LocalPosition()) * glm::mat4_cast(LocalRotation()), LocalScale());
    return parent() ? parent()->LocalToWorld() * local : local;
}

Vector3 Transform::ToWorld(Vector3 localPoint) const {
    const Vector3 inParent = LocalPosition() + LocalRotation() * (LocalScale() * localPoint);
    return parent() ? parent()->ToWorld(inParent) : inParent;
}

Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    // Undoes `ToWorld` from the root downwards, and on each level in reverse order: move, turn,
    // scale. Without rotation, a point at 5 under position 1 and scale 2 comes out at 2.
    const Vector3 inParent = parent() ? parent()->ToLocal(worldPoint) : worldPoint;
    return divide(glm::inverse(LocalRotation()) * (inParent - LocalPosition()), LocalScale(), Vector3(0));
}

} // namespace Host
