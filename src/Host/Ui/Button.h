#pragma once

#include "Base/Event.h"
#include "Host/Ui/PointerEvents.h"

namespace Host {

/// Raises an event when a graphic on or below its scene object is clicked.
class Button : public Component, public IClickHandler {
public:
    Base::Event<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Host
