/*
 * Passes a click on to the subscribers of `OnClick`, without the pointer data.
 */
#include "Host/Ui/Button.h"

#include "Base/Describe.h"

namespace Host {

DESCRIBE_TYPE(Button) {}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    OnClick();
}

} // namespace Host
