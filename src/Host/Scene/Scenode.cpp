/*
 * Keeps the tree of scene objects and the flags that follow from it. Each object is owned by one
 * list, its parent's children or the scene's roots, and `unlink` and `link` move it between them.
 * `refresh` then works out who is active and gathers the components concerned, and `notify` tells
 * them once the tree is consistent. Changes to the tree or to an active flag also raise the
 * version that `Scene::Version` hands out.
 */
#include "Host/Scene/Scenode.h"

#include "Base/Error.h"
#include "Base/Immortal.h"

#include <algorithm>

// The hierarchy. ScenodeComponents.cpp has the components, and Destruction.cpp the end of both.
namespace Host {

Scenode::Nodes& Scenode::roots() {
    static Base::Immortal<Nodes> instance;
    return *instance;
}

std::uint64_t& Scenode::sceneVersion() {
    static std::uint64_t version = 0;
    return version;
}

Ref<Scenode> Scenode::Find(std::string_view path) {
    const bool startsAtRoot = path.starts_with('/');
    path.remove_prefix(startsAtRoot ? 1 : 0);
    const std::size_t slash = path.find('/');

    // The lambda receives itself as an argument in order to recurse. With Ship > Hull > Gun,
    // "Hull/Gun" is found by walking down from Ship, while "/Hull/Gun" is compared with the roots
    // alone and gives null. A node whose name fits but whose rest of the path does not is no dead
    // end: the search goes on below and beside it.
    const auto search = [&](const auto& searchBelow, const Nodes& nodes) -> Scenode* {
        for (const auto& node : nodes) {
            if (!node->isActiveInHierarchy_) {
                continue;
            }
            Scenode* found = nullptr;
            if (node->Name() == path.substr(0, slash)) {
                found = slash == std::string_view::npos ? node.get() : node->findBelow(path.substr(slash + 1), false);
            }
            if (!found && !startsAtRoot) {
                found = searchBelow(searchBelow, node->children_);
            }
            if (found) {
                return found;
            }
        }
        return nullptr;
    };
    return search(search, roots());
}

Scenode* Scenode::findBelow(std::string_view path, bool includeInactive) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->Name() != path.substr(0, slash) || !(includeInactive || child->isActive_)) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child.get();
        }
        // Siblings may share a name, so a failure below one child moves on to the next instead of
        // ending the search.
        if (Scenode* const found = child->findBelow(path.substr(slash + 1), includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

void Scenode::SetActive(bool active) {
    if (std::exchange(isActive_, active) != active) {
        ++sceneVersion();
        refreshAndNotify();
        childrenChanged(parent_);
    }
}

void Scenode::SetLayer(int layer) {
    layer_ = Layers::Checked(layer);
}

void Scenode::KeepAcrossScenes() {
    if (parent_) {
        // Passed up to the root, since `Scene::Load` reads the flag on roots only.
        parent_->KeepAcrossScenes();
    } else {
        isKept_ = true;
    }
}

Scenode::Nodes* Scenode::siblings() const {
    if (parent_) {
        return &parent_->children_;
    }
    return isInScene_ ? &roots() : nullptr;
}

void Scenode::unlink() {
    if (Nodes* const list = siblings()) {
        // The entry is an owning pointer, so a caller that means to keep the object must hold
        // another one. The list has to be looked up before `parent_` is cleared.
        std::erase_if(*list, [&](const auto& node) { return node.get() == this; });
    }
    parent_ = nullptr;
    ++sceneVersion();
}

void Scenode::link(Scenode* parent) {
    parent_ = parent;
    // With a null `parent`, `isInScene_` must already be set, or there is no list to join.
    siblings()->push_back(Base::Shared(this));
    ++sceneVersion();
}

void Scenode::refresh(Components& affected) {
    const bool isActive = isInScene_ && isActive_ && !isDestroying_ && (!parent_ || parent_->isActiveInHierarchy_);
    // The flags below depend on this one and on the objects' own state, so if it stays the same
    // the walk can stop. Switching a parent off thus passes over a child that was already off, and
    // its components are not listed.
    if (std::exchange(isActiveInHierarchy_, isActive) == isActive) {
        return;
    }
    for (const auto& component : components_) {
        affected.emplace_back(component.get());
    }
    for (const auto& child : children_) {
        child->refresh(affected);
    }
}

void Scenode::refreshAndNotify() {
    Components affected;
    refresh(affected);
    notify(affected);
}

void Scenode::notify(const Components& affected) {
    for (const Ref<Component>& component : affected) {
        // An earlier component may have destroyed this one while being told.
        if (component) {
            component->catchUp();
        }
    }
}

void Scenode::childrenChanged(const Scenode* parent) {
    // Templates and parents that are being destroyed are not told.
    if (parent && parent->isInScene_ && !parent->isDestroying_) {
        Base::TryOrReport([&] { parent->transform_->OnChildrenChanged(); });
    }
}

bool Scenode::isInUse() const {
    // One used part anywhere below keeps the whole tree in use. The cast goes through `Object`,
    // which has `Scenode` as a friend, and the call still reaches the override of the part.
    const auto isUsed = [](const auto& part) { return static_cast<const Object&>(*part).isInUse(); };
    return Object::isInUse() || std::ranges::any_of(components_, isUsed) || std::ranges::any_of(children_, isUsed);
}

} // namespace Host
