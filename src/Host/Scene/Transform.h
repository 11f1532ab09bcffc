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

    /// Makes this the last child of `parent`, or a root. Throws `Base::ArgumentError` if that would make a cycle,
    /// or change a template.
    void SetParent(const Ref<Transform>& parent, bool keepWorldPlacement = true);

    int ChildCount() const;
    /// Throws `Base::ArgumentError` if there is no such child.
    Ref<Transform> Child(int index) const;

    /// A copy of the list, so that a walk over it may change the hierarchy. Test each handle before use.
    std::vector<Ref<Transform>> Children() const;

    int SiblingIndex() const;
    /// An index outside the list means the last place.
    void SetSiblingIndex(int index);

    /// The descendant at a path of names such as "Viewport/Content", active or not.
    Ref<Transform> Find(std::string_view path) const;

    // All else is worked out from the local placement each time, so a derived class may compute it as it likes.

    virtual Vector3 LocalPosition() const;
    virtual void SetLocalPosition(Vector3 position);
    virtual Quaternion LocalRotation() const;
    void SetLocalRotation(Quaternion rotation);
    virtual Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    Matrix LocalToWorld() const;
    Vector3 ToWorld(Vector3 localPoint) const;
    /// Along an axis that is scaled to nothing, the result is 0.
    Vector3 ToLocal(Vector3 worldPoint) const;

protected:
    /// After this object got another parent. A failure in this and the next is reported.
    virtual void OnParentChanged() {}
    /// After a child came, went, changed its place in the list or was switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class Assembler;
    friend class Scenode;

    /// Throws `Base::StateError` once the scene object is gone.
    Scenode& node() const;
    Transform* parent() const;
    Vector3 worldScale() const;
    void setWorldScale(Vector3 scale);

    Vector3 position_;
    Quaternion rotation_;
    Vector3 scale_{1, 1, 1};
};

} // namespace Host
