#pragma once

#include "VelkEngine/Entity/AEntityCom.h"
#include "VelkEngine/Frames/FrameBus.h"

namespace Tech::Velk::Orvan::Entity {

/// The base of components that run on `FrameBus`. One stays there until it says so: call `SetActive(false)` in
/// `OnDestroy`.
class AOnFrameCom : public AEntityCom, public Frames::IOnFrame {
public:
    /// Stays true after `SetActive(false)` until the bus's next pass.
    bool Active() const { return Frames::FrameBus::Exist(this); }

    void SetActive(bool active) {
        if (active) {
            Frames::FrameBus::Add(Base::Shared(this));
        } else {
            Frames::FrameBus::Remove(this);
        }
    }
};

} // namespace Tech::Velk::Orvan::Entity
