#pragma once

#include "Host/Scene/Component.h"
#include "Host/Scene/Math.h"

#include <string_view>
#include <vector>

namespace Host {

/// The place of a scene object in the hierarchy and in space. Every scene object has exactly one.
class Transform : public Component {
public:
    Ref<Transform> Parent() const;

    /// Makes this the last child of `parent`, or a root. Throws `Base::ArgumentError` if that would make a cycle.
    void SetParent(const Ref<Transform>& parent, bool keepWorldPlacement = true);

    int ChildCount() const;
    Ref<Transform> Child(int index) const;

    /// A copy of the list, so that a walk over it may change the hierarchy. Test each handle before use.
    std::vector<Ref<Transform>> Children() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The descendant at a path of names such as "Viewport/Content", active or not.
    Ref<Transform> Find(std::string_view path) const;

    virtual Vector3 LocalPosition() const;
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const;
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    Matrix LocalToWorld() const;
    Vector3 ToWorld(Vector3 localPoint) const;
    Vector3 ToLocal(Vector3 worldPoint) const;
};

} // namespace Host
