#include "VelkLite/Sys/ADestroyableObject.h"

#include "Base/Immortal.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Sys {
namespace {

DestroyableObjectBus::Objects& objs() {
    static Base::Immortal<DestroyableObjectBus::Objects> instance;
    return *instance;
}

} // namespace

void ADestroyableObject::OnConstructed() {
    IDestroyable::OnConstructed();
    DestroyableObjectBus::Add(Base::Shared(this));
}

void ADestroyableObject::Destroy() {
    if (std::exchange(isDestroyed_, true)) {
        return;
    }
    // The registry may be the last owner. An object that nothing owns yet is not in it.
    const std::shared_ptr<ADestroyableObject> self(weak_from_this().lock(), this);
    DestroyableObjectBus::Remove(self);

    if (const auto error = Base::Try([this] { onDestroy(); })) {
        Log::Error(*error, "Destroy error, type={0}, error={1}", GetType(), error->Message());
    }
}

void DestroyableObjectBus::Add(std::shared_ptr<ADestroyableObject> obj) {
    if (obj && !obj->IsDestroyed()) {
        const Base::Identity identity = obj->GetIdentity();
        objs().emplace(identity, std::move(obj));
    }
}

void DestroyableObjectBus::Remove(const std::shared_ptr<ADestroyableObject>& obj) {
    if (obj) {
        objs().erase(obj->GetIdentity());
    }
}

DestroyableObjectBus::Objects DestroyableObjectBus::GetEnumerator() {
    return objs();
}

} // namespace Tech::Velk::Sys
