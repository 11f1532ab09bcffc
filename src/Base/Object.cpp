#include "Base/Object.h"

#include "Base/Error.h"

#include <atomic>
#include <utility>

namespace Base {
namespace {

constinit std::atomic<Identity> nextIdentity = 1;
constinit thread_local bool isPermitted = false;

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

MadeByNew::Permit::Permit() : outer_(std::exchange(isPermitted, true)) {}

MadeByNew::Permit::~Permit() {
    isPermitted = outer_;
}

MadeByNew::MadeByNew() {
    if (!std::exchange(isPermitted, false)) {
        throw StateError("An object of this class works only if it is made with Base::New");
    }
}

} // namespace Base
