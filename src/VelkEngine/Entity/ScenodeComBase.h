/*
 * Holds one scene object and passes each operation on to `OrvanExtension` with it. In that class a
 * getter and its setter share a name, and the extra argument makes it a write. The only state here
 * is the reference, so `SetGO` changes what all later calls act on, while `DestroyGO` also ends
 * the object itself.
 */
#pragma once

#include "Host/Ui/RectTransform.h"
#include "VelkEngine/Utils/OrvanExtension.h"

namespace Tech::Velk::Orvan::Entity {

/// Wraps a scene object, and offers the operations of `OrvanExtension` on it. Without one, positions throw
/// `Base::StateError` and everything else answers null or false.
class ScenodeComBase : public virtual Base::Object {
public:
    using Node = Host::Ref<Host::Scenode>;

    Node GO() const { return go_; }
    // Calls no `Destroy` on the object held before; whoever replaces one that is still needed or
    // must end has to see to it.
    void SetGO(Node go) { go_ = std::move(go); }

    // Null without an object, and then `RectTransform` is null too.
    Host::Ref<Host::Transform> Transform() const { return go_ ? go_->GetTransform() : nullptr; }
    /// Null when the object has a plain transform.
    Host::Ref<Host::RectTransform> RectTransform() const { return Transform().As<Host::RectTransform>(); }

    Host::Vector3 Pos() const { return OrvanExtension::Pos(go_); }
    float PosX() const { return OrvanExtension::PosX(go_); }
    float PosY() const { return OrvanExtension::PosY(go_); }
    float PosZ() const { return OrvanExtension::PosZ(go_); }
    Host::Vector2 PosXY() const { return OrvanExtension::PosXY(go_); }

    void SetPos(Host::Vector3 pos) { OrvanExtension::Pos(go_, pos); }
    void SetPosX(float x) { OrvanExtension::PosX(go_, x); }
    void SetPosY(float y) { OrvanExtension::PosY(go_, y); }
    void SetPosZ(float z) { OrvanExtension::PosZ(go_, z); }
    void SetPosXY(Host::Vector2 pos) { OrvanExtension::PosXY(go_, pos); }

    // Relative to the parent. `HeightCom` uses these on its child, so the height stays the same
    // when the entity's own object moves.
    Host::Vector3 LocalPos() const { return OrvanExtension::LocalPos(go_); }
    float LocalPosX() const { return OrvanExtension::LocalPosX(go_); }
    float LocalPosY() const { return OrvanExtension::LocalPosY(go_); }
    float LocalPosZ() const { return OrvanExtension::LocalPosZ(go_); }
    Host::Vector2 LocalPosXY() const { return OrvanExtension::LocalPosXY(go_); }

    void SetLocalPos(Host::Vector3 pos) { OrvanExtension::LocalPos(go_, pos); }
    void SetLocalPosX(float x) { OrvanExtension::LocalPosX(go_, x); }
    void SetLocalPosY(float y) { OrvanExtension::LocalPosY(go_, y); }
    void SetLocalPosZ(float z) { OrvanExtension::LocalPosZ(go_, z); }
    void SetLocalPosXY(Host::Vector2 pos) { OrvanExtension::LocalPosXY(go_, pos); }

    // Unlike the two lookups below, this may change the scene. `HeightCom` relies on it to reuse a
    // "height_root" that is already there.
    Node GetOrNewChild(std::string_view name) { return OrvanExtension::GetOrNewChild(go_, name); }
    Node GetChild(std::string_view name) const { return OrvanExtension::GetChild(go_, name); }
    bool HasChild(std::string_view name) const { return OrvanExtension::HasChild(go_, name); }
    bool IsChild(const Node& go) const { return OrvanExtension::IsChild(go_, go); }
    void RemoveChild(const Node& go) { OrvanExtension::RemoveChild(go_, go); }
    void RemoveChild(std::string_view name) { OrvanExtension::RemoveChild(go_, name); }

protected:
    /// Destroys the scene object, if there is one, and forgets it.
    void DestroyGO() {
        Host::Destroy(go_);
        // Cleared so that later calls find no object instead of a destroyed one.
        // `HeightCom::Height`, for example, then gives 0.
        go_ = nullptr;
    }

private:
    // Null until `SetGO`; a default-made `ScenodeCom` gets its object in `OnInit`.
    Node go_;
};

} // namespace Tech::Velk::Orvan::Entity
