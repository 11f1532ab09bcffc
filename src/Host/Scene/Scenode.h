#pragma once

#include "Host/Scene/Layers.h"
#include "Host/Scene/Transform.h"

#include <string_view>
#include <vector>

namespace Host {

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

    Ref<Transform> GetTransform() const { return transform_; }

    /// The object's own flag.
    bool ActiveSelf() const { return isActive_; }
    void SetActive(bool active);

    /// Whether the object and all its ancestors are active, and part of the scene rather than of a template.
    bool ActiveInHierarchy() const { return isActiveInHierarchy_; }

    int Layer() const { return layer_; }
    /// Throws `Base::ArgumentError` for a number that is no layer.
    void SetLayer(int layer);

    /// Lets the object's root, and so all below it, survive scene loads.
    void KeepAcrossScenes();

    /// Adds a component; on an active object its `OnCreate` and `OnEnable` have run when this returns. A class
    /// derived from `Transform` takes the place of the present transform, whose handles then test false, unless
    /// that is of the class already.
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
    friend class Assembler;
    friend class Component;
    friend class Scene;
    friend class Transform;

    using Nodes = std::vector<std::shared_ptr<Scenode>>;
    using Components = std::vector<Ref<Component>>;

    /// The roots of the scene, which own everything in it.
    static Nodes& roots();
    static std::uint64_t& sceneVersion();

    Ref<Component> addComponent(Component::Factory make);
    Ref<Component> add(const std::shared_ptr<Component>& component);
    /// Takes the component in without telling it, and gives the one that now stands for it.
    Component* install(const std::shared_ptr<Component>& component);
    void collect(const Base::Type& type, Components& found) const;
    void collectBelow(const Base::Type& type, bool includeInactive, Components& found) const;

    /// The list that holds this object; null for the root of a template.
    Nodes* siblings() const;
    Scenode* findBelow(std::string_view path, bool includeInactive) const;

    // A change of the hierarchy is made whole first, and only then are the components told, since they may change it
    // again.

    void unlink();
    void link(Scenode* parent);
    /// Brings the flags of this object and those below it up to date, and lists the components that this concerns.
    void refresh(Components& affected);
    void refreshAndNotify();
    static void notify(const Components& affected);
    static void childrenChanged(const Scenode* parent);

    void destroy() override;
    bool isInUse() const override;

    template <class T>
    static std::vector<Ref<T>> as(const std::vector<Ref<Component>>& components) {
        std::vector<Ref<T>> typed;
        typed.reserve(components.size());
        for (const Ref<Component>& component : components) {
            typed.push_back(component.As<T>());
        }
        return typed;
    }

    Scenode* parent_ = nullptr;
    Nodes children_;
    /// The transform comes first.
    std::vector<std::shared_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    int layer_ = Layers::Default;
    bool isActive_ = true;
    bool isActiveInHierarchy_ = false;
    bool isInScene_ = false;
    bool isKept_ = false;
};

} // namespace Host
