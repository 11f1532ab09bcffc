#pragma once

#include "Host/Scene/Scenode.h"
#include "Host/Scene/Transform.h"
#include "VelkEngine/Core/Namespaces.h"
#include "VelkEngine/Threads/AsyncOperationAwaiter.h"
#include "VelkEngine/Utils/AnimatorEventCom.h"

#include <optional>

namespace Tech::Velk::Orvan {

/// Shorthands on scene objects. Unless noted, a null or destroyed `self` gives null or false, or has no effect.
class OrvanExtension {
public:
    OrvanExtension() = delete;

    using Node = Host::Ref<Host::Scenode>;

    // The position in the world, read and written. These throw `Base::StateError` without an object.
    static Host::Vector3 Pos(const Node& self) { return self->GetTransform()->Position(); }
    static float PosX(const Node& self) { return Pos(self).x; }
    static float PosY(const Node& self) { return Pos(self).y; }
    static float PosZ(const Node& self) { return Pos(self).z; }
    static Host::Vector2 PosXY(const Node& self) { return Host::Vector2(Pos(self)); }

    static void Pos(const Node& self, Host::Vector3 pos) { self->GetTransform()->SetPosition(pos); }
    static void PosX(const Node& self, float x) { Pos(self, with(Pos(self), 0, x)); }
    static void PosY(const Node& self, float y) { Pos(self, with(Pos(self), 1, y)); }
    static void PosZ(const Node& self, float z) { Pos(self, with(Pos(self), 2, z)); }
    static void PosXY(const Node& self, Host::Vector2 pos) { Pos(self, {pos, PosZ(self)}); }
    /// Sets the whole position, as `Pos` does.
    static void PosX(const Node& self, Host::Vector3 pos) { Pos(self, pos); }

    // The same relative to the parent.
    static Host::Vector3 LocalPos(const Node& self) { return self->GetTransform()->LocalPosition(); }
    static float LocalPosX(const Node& self) { return LocalPos(self).x; }
    static float LocalPosY(const Node& self) { return LocalPos(self).y; }
    static float LocalPosZ(const Node& self) { return LocalPos(self).z; }
    static Host::Vector2 LocalPosXY(const Node& self) { return Host::Vector2(LocalPos(self)); }

    static void LocalPos(const Node& self, Host::Vector3 pos) { self->GetTransform()->SetLocalPosition(pos); }
    static void LocalPosX(const Node& self, float x) { LocalPos(self, with(LocalPos(self), 0, x)); }
    static void LocalPosY(const Node& self, float y) { LocalPos(self, with(LocalPos(self), 1, y)); }
    static void LocalPosZ(const Node& self, float z) { LocalPos(self, with(LocalPos(self), 2, z)); }
    static void LocalPosXY(const Node& self, Host::Vector2 pos) { LocalPos(self, {pos, LocalPosZ(self)}); }

    /// The descendant at a path such as "Body/Hand", active or not.
    static Node Find(const Node& self, std::string_view name);
    static Node GetChild(const Node& self, std::string_view name) { return Find(self, name); }
    static bool HasChild(const Node& self, std::string_view name) { return Find(self, name) != nullptr; }

    /// As `Find`, and failing that the same under each child in turn. Throws `Base::StateError` without an object.
    static Node FindChildByName(const Node& self, std::string_view name);

    /// As `Find`, and failing that a new child with the whole of `name` as its name. Under a rect transform it has one.
    static Node GetOrNewChild(const Node& self, std::string_view name);

    /// Moves `child` under `self`, to `index` unless that is negative, and resets its placement.
    static void AddChild(const Node& self, const Node& child, int index = -1);

    /// Whether `go` lies below `self`, at any depth.
    static bool IsChild(const Node& self, const Node& go);

    /// Destroys an object that lies below `self`.
    static void RemoveChild(const Node& self, const Node& go);
    static void RemoveChild(const Node& self, std::string_view name) { RemoveChild(self, Find(self, name)); }

    /// Destroys the active objects below `self` whose names begin with `prefix`.
    static void RemoveChildWithPrefix(const Node& self, std::string_view prefix);

    /// Puts a transform at its parent's origin, unrotated and unscaled.
    static void Reset(const Host::Ref<Host::Transform>& self);

    /// The names from the root down: "Root.Body.Hand".
    static std::string FullName(const Node& self);

    template <std::derived_from<Host::Component> T>
    static Host::Ref<T> GetOrNewComponent(const Node& self) {
        if (!self) {
            return nullptr;
        }
        const Host::Ref<T> component = self->GetComponent<T>();
        return component ? component : self->AddComponent<T>();
    }

    static Host::Ref<Host::Component> GetOrNewComponent(const Node& self, const Base::Type& type);

    template <std::derived_from<Host::Component> T>
    static Host::Ref<T> Com(const Node& self) {
        return GetOrNewComponent<T>(self);
    }

    /// Throws `Base::StateError` without an object.
    template <class T>
    static bool HasComponent(const Node& self) {
        return self->GetComponent(Base::Type::Of<T>()) != nullptr;
    }

    /// Puts `self` and the active objects below it on a layer.
    static void SetMaskLayer(const Node& self, int layer) { ChangeMaskLayer(self, -1, layer); }
    static void SetMaskLayer(const Node& self, std::string_view layerName);

    /// The same for those of them that are on the first layer; a negative number or an empty name means any.
    ///
    /// A name that no layer has, or a number that is no layer (a source below 0 excepted), is logged as an error, and
    /// nothing changes.
    static void ChangeMaskLayer(const Node& self, int src, int dst);
    static void ChangeMaskLayer(const Node& self, std::string_view fromLayer, std::string_view toLayer);

    // Listeners of an animator's events, kept by an `AnimatorEventCom` beside it.
    static void AddEventListener(const Host::Ref<Host::Animator>& self, const AnimatorEventCom::Callback& callback);
    static void AddEventListener(const Host::Ref<Host::Animator>& self, const std::string& animationName,
                                 const AnimatorEventCom::Callback& callback);
    static void RemoveEventListener(const Host::Ref<Host::Animator>& self, const AnimatorEventCom::Callback& callback);
    static void RemoveEventListener(const Host::Ref<Host::Animator>& self, const std::string& animationName,
                                    const AnimatorEventCom::Callback& callback);

    /// Nothing for null. A coroutine does not need it: `co_await operation` works as it is.
    static std::optional<Threads::AsyncOperationAwaiter> GetAwaiter(std::shared_ptr<Host::AsyncOperation> operation);

private:
    static Host::Vector3 with(Host::Vector3 pos, int axis, float value) {
        pos[axis] = value;
        return pos;
    }
};

} // namespace Tech::Velk::Orvan
