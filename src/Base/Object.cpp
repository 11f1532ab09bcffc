#include "Base/Object.h"

#include "Base/Error.h"

#include <atomic>

namespace Base {
namespace {

constinit std::atomic<Identity> nextIdentity = 1;

} // namespace

Object::Object() : identity_(nextIdentity.fetch_add(1, std::memory_order_relaxed)) {}

std::string Object::ToString() const {
    return GetType().FullName();
}

std::shared_ptr<Object> Object::Owner() {
    auto owner = weak_from_this().lock();
    if (!owner) {
        throw StateError(GetType().FullName() + " has no owner: make it with Base::New, and share it no earlier than "
                                                "OnConstructed");
    }
    return owner;
}

} // namespace Base
