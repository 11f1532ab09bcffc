// The example of Zemlox/UI/Attributes/UIComAttribute.h
#include "Zemlox/UI/Attributes/UIComAttribute.h"

#include "Base/Describe.h"
#include "Host/Ui/Graphic.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

struct ShopDialog {
    Host::Ref<Host::Text> title;
    Host::Ref<Host::Text> price;
};

// The macro opens a body with `type` in scope, as in the description of `HudDialog`, and the
// included text supplies its statements.
DESCRIBE_TYPE(ShopDialog) {
#include "UIComAttribute.inc"
}

} // namespace Velk::Zemlox::Example
