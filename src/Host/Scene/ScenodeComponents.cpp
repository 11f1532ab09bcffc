/*
 * Adds components to a scene object and finds them again by type. Both ways of adding meet in
 * `add`, which lets `install` attach the component, then gives it `OnAdded` and catches it up.
 * `install` keeps a single transform per object: a second one is either dropped in favour of the
 * first or takes its place. Lookups compare the type that `install` stored, and those that span
 * several objects gather into one vector through `collect`.
 */
#include "Base/Error.h"
#include "Host/Scene/Assembler.h"
#include "Host/Scene/Scenode.h"

// What ties a scene object and its components together.
namespace Host {

Ref<Scenode> Scenode::New(std::string name) {
    const Ref<Scenode> node = Assembler::NewNode(std::move(name), nullptr);
    Assembler::PutInScene({&node, 1}, nullptr);
    return node;
}

Ref<Scenode> Component::GetScenode() const {
    return node_;
}

Ref<Transform> Component::GetTransform() const {
    return node_ ? node_->transform_ : nullptr;
}

const std::string& Component::Name() const {
    // A component without a scene object falls back to the name it has as an `Object`; otherwise
    // the two share one name.
    return node_ ? node_->Name() : Object::Name();
}

void Component::SetName(std::string name) {
    GetScenode()->SetName(std::move(name));
}

Ref<Component> Scenode::AddComponent(const Base::Type& type) {
    return add(Assembler::NewComponent(type));
}

Ref<Component> Scenode::addComponent(Component::Factory make) {
    const std::shared_ptr<Component> component = make();
    // Set before `add`, so that the factory is already in place when `OnAdded` runs.
    component->factory_ = make;
    return add(component);
}

Ref<Component> Scenode::add(const std::shared_ptr<Component>& component) {
    if (IsDestroyed()) {
        Lifeline::ThrowUnusable(lifeline_.get());
    }
    const Ref<Component> added = install(component);
    // `install` may give back the transform that was there before. The new component was then
    // never attached, so it gets neither of these calls.
    if (added.Get() == component.get()) {
        Base::TryOrReport([&] { component->OnAdded(); });
        component->catchUp();
    }
    return added;
}

Component* Scenode::install(const std::shared_ptr<Component>& component) {
    auto* const transform = dynamic_cast<Transform*>(component.get());
    // A transform of the same or a more derived type already meets the request: asking for a plain
    // `Transform` where a derived one sits returns the derived one. The reverse goes on to the
    // replacement below.
    if (transform && transform_ && transform_->GetType().IsA(transform->GetType())) {
        return transform_;
    }
    component->node_ = this;
    component->type_ = &component->GetType();
    ++sceneVersion();
    if (!transform || !transform_) {
        components_.push_back(component);
        transform_ = transform ? transform : transform_;
        return component.get();
    }

    // Only a transform that takes the place of another gets here. The old local placement is read
    // before the swap and set on the new one after it, so the object keeps its place relative to
    // its parent.
    const Vector3 position = transform_->LocalPosition();
    const Quaternion rotation = transform_->LocalRotation();
    const Vector3 scale = transform_->LocalScale();
    // The transform has to be the first in the list, since the swap goes by position and not by
    // type. `replaced` keeps the old one alive until `end` and `retire` are through.
    const std::shared_ptr<Component> replaced = std::exchange(components_.front(), component);
    transform_ = transform;
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    transform->SetLocalScale(scale);
    replaced->end();
    replaced->retire();
    return transform;
}

// The first match in list order wins, and without a match the result is null.
Ref<Component> Scenode::GetComponent(const Base::Type& type) const {
    for (const auto& component : components_) {
        if (component->type_->IsA(type)) {
            return component.get();
        }
    }
    return nullptr;
}

std::vector<Ref<Component>> Scenode::GetComponents(const Base::Type& type) const {
    Components found;
    collect(type, found);
    return found;
}

std::vector<Ref<Component>> Scenode::GetComponentsInChildren(const Base::Type& type, bool includeInactive) const {
    Components found;
    collectBelow(type, includeInactive, found);
    return found;
}

std::vector<Ref<Component>> Scenode::GetComponentsInParents(const Base::Type& type, bool includeInactive) const {
    Components found;
    for (const Scenode* node = this; node; node = node->parent_) {
        // Starts with this object itself. An inactive one is skipped, but the climb goes on above
        // it.
        if (includeInactive || node->isActiveInHierarchy_) {
            node->collect(type, found);
        }
    }
    return found;
}

void Scenode::collect(const Base::Type& type, Components& found) const {
    for (const auto& component : components_) {
        if (component->type_->IsA(type)) {
            found.emplace_back(component.get());
        }
    }
}

void Scenode::collectBelow(const Base::Type& type, bool includeInactive, Components& found) const {
    // An inactive object cuts off its whole branch here. In the result an object's components come
    // before those of its children.
    if (includeInactive || isActiveInHierarchy_) {
        collect(type, found);
        for (const auto& child : children_) {
            child->collectBelow(type, includeInactive, found);
        }
    }
}

} // namespace Host
