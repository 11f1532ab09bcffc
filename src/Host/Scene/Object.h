#pragma once

#include "Base/Object.h"
#include "Base/Traits.h"

#include <memory>
#include <string>

namespace Host {

template <class T>
class Ref;

/// What outlives a host object, so that its handles can tell that it is gone.
struct Lifeline {
    Base::Identity Identity = 0;
    const Base::Type* Type = nullptr;
    bool IsAlive = true;
    /// How many of the handles lie in the object's own template, and so do not keep that in use.
    long InnerHandles = 0;

    [[noreturn]] static void ThrowUnusable(const Lifeline* lifeline);
};

/// A scene object, a component or an asset. The host owns it until it is destroyed; everyone else holds a `Ref`.
///
/// Destroying takes effect at once, but the memory stays until the frame ends, so a method may destroy its own object
/// and still return safely. Main thread only, like all of the host unless a header says otherwise.
class Object : public virtual Base::Object {
public:
    ~Object() override;

    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    bool IsDestroyed() const { return !lifeline_->IsAlive; }

    /// "name (Host.Sprite)"
    std::string ToString() const override;

protected:
    Object();

    /// Called when the object is being destroyed, while its handles still work. A failure is reported.
    virtual void OnDestroy() {}

private:
    template <class T>
    friend class Ref;
    friend class Component;
    friend class Lifetime;
    friend class Scenode;
    friend void Destroy(const Ref<Object>& object);

    /// Sets `isDestroying_`, gives the notifications and ends with `Lifetime::Retire`.
    virtual void destroy();

    /// Whether anyone but its owner refers to the object.
    virtual bool isInUse() const;

    std::string name_;
    std::shared_ptr<Lifeline> lifeline_;
    bool isDestroying_ = false;
};

/// The handle of a host object. It tests false once the object is destroyed, and throws `Base::StateError` when used
/// after that or while empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), lifeline_(object ? static_cast<const Object*>(object)->lifeline_ : nullptr) {}

    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : object_(other.Get()), lifeline_(other.lifeline_) {}

    explicit operator bool() const { return lifeline_ && lifeline_->IsAlive; }

    /// The object, or null if there is none any more. The pointer is good until the frame ends.
    T* Get() const { return *this ? object_ : nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) {
            Lifeline::ThrowUnusable(lifeline_.get());
        }
        return object_;
    }

    /// The same object as a `Derived`; empty if it is none.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    /// The object's identity, also after it was destroyed. 0 for a handle that never had an object.
    Base::Identity GetIdentity() const { return lifeline_ ? lifeline_->Identity : 0; }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return lifeline_ == other.lifeline_;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class Other>
    friend class Ref;

    T* object_ = nullptr;
    std::shared_ptr<Lifeline> lifeline_;
};

/// Destroys an asset, a component, or a scene object with its components and children. An empty handle is ignored.
/// Throws `Base::ArgumentError` for a transform, which goes only with its scene object.
void Destroy(const Ref<Object>& object);

} // namespace Host

template <class T>
struct Base::HandleTraits<Host::Ref<T>> {
    using Target = T;
    static std::shared_ptr<T> Lock(const Host::Ref<T>& handle) { return handle ? Shared(handle.Get()) : nullptr; }
    static Host::Ref<T> From(const std::shared_ptr<T>& object) { return object.get(); }
};
