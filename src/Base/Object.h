#pragma once

#include "Base/Type.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

namespace Base {

/// Tells one `Object` from every other that the process has made or will make. Never 0.
using Identity = std::uint64_t;

/// The root of everything that is handed around by reference: entities, components, states, commands, dialogs and
/// frame items. Interfaces derive from it virtually, so that a class may implement several and still be one object.
///
/// Make objects with `Base::New`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The key for registries, and the number that texts show as the object's hash code.
    Identity GetIdentity() const { return identity_; }

    const Type& GetType() const { return Type::Of(typeid(*this)); }

    /// The type's full name, unless a class knows better.
    virtual std::string ToString() const;

    /// Shares the ownership of this object. Throws `StateError` in a constructor or destructor, and for an object
    /// that no `shared_ptr` owns.
    std::shared_ptr<Object> Owner();

protected:
    /// Called by `New` once the object is whole and owned: the place to hand it to a bus or a registry.
    /// An override calls its base class's first.
    virtual void OnConstructed() {}

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> New(Args&&... args);

    const Identity identity_;
};

/// A further base for classes that would silently do nothing without their `OnConstructed`. Making one in any way but
/// `New` throws `StateError`.
class MadeByNew {
public:
    /// While `New` holds one, this thread may construct one such object.
    class Permit {
    public:
        Permit();
        ~Permit();

    private:
        bool outer_;
    };

protected:
    MadeByNew();
};

template <class T, class... Args>
std::shared_ptr<T> New(Args&&... args) {
    [[maybe_unused]] const std::conditional_t<std::is_base_of_v<MadeByNew, T>, MadeByNew::Permit, bool> permit{};
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::derived_from<T, Object>) {
        static_cast<Object&>(*object).OnConstructed();
    }
    return object;
}

/// `this` as a `shared_ptr` of the same type: `FrameBus::Add(Base::Shared(this))`.
template <std::derived_from<Object> T>
std::shared_ptr<T> Shared(T* object) {
    return std::shared_ptr<T>(static_cast<Object*>(object)->Owner(), object);
}

} // namespace Base
