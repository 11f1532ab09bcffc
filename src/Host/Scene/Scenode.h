#pragma once

#include "Host/Scene/Transform.h"

#include <string_view>
#include <vector>

namespace Host {

/// Layers are numbered from 0 to 31.
class Layers {
public:
    Layers() = delete;

    static constexpr int Default = 0;
    static constexpr int UI = 5;

    static void SetName(int layer, std::string name);

    /// -1 for an unknown name.
    static int Find(std::string_view name);
};

/// An object in the scene: a name, a transform and components.
///
/// The lookups take a component class or an interface that components implement. They return copies, so that a walk
/// over one may change the scene; test each handle before use.
class Scenode final : public Object {
public:
    /// A new, active root object of the present scene.
    static Ref<Scenode> New(std::string name = "Scenode");

    /// The first active object with this name or path; a path that begins with "/" starts at a root.
    static Ref<Scenode> Find(std::string_view path);

    Ref<Transform> GetTransform() const;

    /// The object's own flag.
    bool ActiveSelf() const;
    void SetActive(bool active);

    /// Whether the object and all its ancestors are active, and part of the scene rather than of a template.
    bool ActiveInHierarchy() const;

    int Layer() const;
    void SetLayer(int layer);

    /// Lets the object's root, and so all below it, survive scene loads.
    void KeepAcrossScenes();

    /// Adds a component; on an active object its `OnCreate` and `OnEnable` have run when this returns. A class
    /// derived from `Transform` takes the place of the present transform.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        return addComponent([]() -> std::shared_ptr<Component> { return Base::New<T>(); }).template As<T>();
    }

    /// Throws `Base::ArgumentError` unless `type` is a described component.
    Ref<Component> AddComponent(const Base::Type& type);

    /// The first component that is a `type`.
    Ref<Component> GetComponent(const Base::Type& type) const;
    std::vector<Ref<Component>> GetComponents(const Base::Type& type) const;

    /// On this object and below it, depth first.
    std::vector<Ref<Component>> GetComponentsInChildren(const Base::Type& type, bool includeInactive = false) const;

    /// On this object and its ancestors, the nearest first.
    std::vector<Ref<Component>> GetComponentsInParents(const Base::Type& type, bool includeInactive = false) const;

    template <std::derived_from<Component> T>
    Ref<T> GetComponent() const {
        return GetComponent(Base::Type::Of<T>()).template As<T>();
    }

    template <std::derived_from<Component> T>
    std::vector<Ref<T>> GetComponents() const {
        return as<T>(GetComponents(Base::Type::Of<T>()));
    }

    template <std::derived_from<Component> T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return as<T>(GetComponentsInChildren(Base::Type::Of<T>(), includeInactive));
    }

    template <std::derived_from<Component> T>
    std::vector<Ref<T>> GetComponentsInParents(bool includeInactive = false) const {
        return as<T>(GetComponentsInParents(Base::Type::Of<T>(), includeInactive));
    }

private:
    Ref<Component> addComponent(std::shared_ptr<Component> (*make)());

    template <class T>
    static std::vector<Ref<T>> as(const std::vector<Ref<Component>>& components) {
        std::vector<Ref<T>> typed;
        typed.reserve(components.size());
        for (const Ref<Component>& component : components) {
            typed.push_back(component.As<T>());
        }
        return typed;
    }
};

} // namespace Host
