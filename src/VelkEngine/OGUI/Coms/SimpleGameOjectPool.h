#pragma once

#include "Host/Scene/Scenode.h"

#include <deque>
#include <functional>

namespace Tech::Velk::Orvan::OGUI::Coms {

/// Scene objects that wait, inactive, to be used again.
class SimpleGameOjectPool {
public:
    using Creator = std::function<Host::Ref<Host::Scenode>()>;

    explicit SimpleGameOjectPool(Creator creator) : creator_(std::move(creator)) {}

    /// Activates and returns the object that has been idle longest, or else a new one.
    Host::Ref<Host::Scenode> Get();

    /// Deactivates `go` and keeps it, if it came from this pool, and tells whether it did.
    bool Recycle(const Host::Ref<Host::Scenode>& go);

private:
    Creator creator_;
    std::deque<Host::Ref<Host::Scenode>> pool_;
    std::vector<Host::Ref<Host::Scenode>> allGameObjests_;
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
