#pragma once

#include "Base/Object.h"
#include "Host/Scene/Object.h"

namespace Tech::Velk::Orvan::Core {

/// Names an object to a bus without holding it. Pass `this`, a `shared_ptr` or a `Host::Ref` wherever one is asked
/// for. The key stays good after the object is gone, and never comes to mean another.
class ObjectKey {
public:
    ObjectKey() = default;
    ObjectKey(std::nullptr_t) {}
    ObjectKey(const Base::Object* object) : identity_(object ? object->GetIdentity() : 0) {}

    template <class T>
    ObjectKey(const std::shared_ptr<T>& object) : ObjectKey(object.get()) {}

    template <class T>
    ObjectKey(const Host::Ref<T>& object) : identity_(object.GetIdentity()) {}

    /// False for the key of null.
    explicit operator bool() const { return identity_ != 0; }
    Base::Identity GetIdentity() const { return identity_; }

    bool operator==(const ObjectKey&) const = default;

private:
    Base::Identity identity_ = 0;
};

} // namespace Tech::Velk::Orvan::Core
