#pragma once

#include "VelkLite/Sys/IDestroyable.h"

#include <map>
#include <memory>

namespace Tech::Velk::Sys {

/// An object that `DestroyableObjectBus` keeps alive from `Base::New` until `Destroy`. Main thread only.
class ADestroyableObject : public virtual IDestroyable, public Base::MadeByNew {
public:
    /// Unregisters the object and calls `onDestroy`, the first time only.
    void Destroy() override;
    bool IsDestroyed() const override { return isDestroyed_; }

protected:
    void OnConstructed() override;

    /// The subclass's clean-up. A failure is logged, and the object stays destroyed.
    virtual void onDestroy() = 0;

private:
    bool isDestroyed_ = false;
};

/// The registry of the destroyable objects that are alive. Main thread only.
class DestroyableObjectBus {
public:
    DestroyableObjectBus() = delete;

    using Objects = std::map<Base::Identity, std::shared_ptr<ADestroyableObject>>;

    /// Ignores null and destroyed objects.
    static void Add(std::shared_ptr<ADestroyableObject> obj);
    static void Remove(const std::shared_ptr<ADestroyableObject>& obj);

    /// A copy of the registry, the oldest object first, so that a loop over it may destroy objects.
    static Objects GetEnumerator();
};

} // namespace Tech::Velk::Sys
