#include "Base/Error.h"
#include "Host/Scene/Lifetime.h"
#include "Host/Scene/Scenode.h"

#include <algorithm>
#include <utility>

// How an asset, a component and a scene object are destroyed. Each ends with `Lifetime::Retire`.
namespace Host {

void Destroy(const Ref<Object>& object) {
    if (object && !object->isDestroying_) {
        // Held, since a notification may destroy the object's owner.
        Base::Shared(object.Get())->destroy();
    }
}

void Object::destroy() {
    isDestroying_ = true;
    Base::TryOrReport([&] { OnDestroy(); });
    Lifetime::Retire(*this);
}

void Component::end() {
    isDestroying_ = true;
    if (isRunning_) {
        catchUp();
    }
    if (const Stage last = std::exchange(stage_, Stage::Ended); last != Stage::Added && last != Stage::Ended) {
        Base::TryOrReport([&] { OnDestroy(); });
    }
}

void Component::retire() {
    name_ = Name();
    node_ = nullptr;
    ++Scenode::sceneVersion();
    Lifetime::Retire(*this);
}

void Component::destroy() {
    if (node_ && node_->transform_ == this) {
        throw Base::ArgumentError(Base::Format("The transform of {0} goes only with its scene object", Name()));
    }
    end();
    if (node_) {
        std::erase(node_->components_, Base::Shared(this));
    }
    retire();
}

void Scenode::destroy() {
    // Inactive from here on, so that nothing which a notification adds below this object ever comes to life.
    isDestroying_ = true;
    refreshAndNotify();
    for (const auto& component : std::vector(components_)) {
        component->end();
    }

    const auto isIntact = [](const auto& child) { return !child->isDestroying_; };
    while (std::ranges::any_of(children_, isIntact)) {
        for (const auto& child : Nodes(children_)) {
            if (child->parent_ == this) {
                Destroy(child.get());
            }
        }
    }
    // Those left are being destroyed further up the call stack, and outlast this object by a moment.
    for (const auto& child : Nodes(children_)) {
        child->unlink();
        child->link(nullptr);
    }

    for (const auto& component : std::exchange(components_, {})) {
        component->retire();
    }
    transform_ = nullptr;
    const Scenode* const parent = parent_;
    unlink();
    isInScene_ = false;
    Lifetime::Retire(*this);
    childrenChanged(parent);
}

} // namespace Host
