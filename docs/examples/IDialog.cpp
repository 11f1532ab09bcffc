// The example of Zemlox/UI/IDialog.h
#include "Zemlox/UI/IDialog.h"

#include "Base/Describe.h"
#include "Host/Ui/Graphic.h"
#include "Zemlox/Framework.h"
#include "Zemlox/UI/UIManager.h"

namespace Velk::Zemlox::Example {

#include "IDialog.inc"

} // namespace Velk::Zemlox::Example
