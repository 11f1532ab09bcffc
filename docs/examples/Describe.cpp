// The example of Base/Describe.h
#include "Base/Describe.h"

#include "Host/Ui/Graphic.h"
#include "Zemlox/Framework.h"
#include "Zemlox/UI/Attributes/UIComAttribute.h"

namespace Velk::Zemlox::Example {

// Stands above the include because that text is compiled at namespace scope and can use the
// dialog's members only once they are declared.
struct ShopDialog {
    void OnClick_Buy() {}
    void OnClick_Close() {}

    Host::Ref<Host::Text> title;
};

#include "Describe.inc"

} // namespace Velk::Zemlox::Example
