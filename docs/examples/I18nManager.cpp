// The example of VelkEngine/I18n/I18nManager.h
#include "VelkEngine/I18n/I18nManager.h"

#include "Host/Ui/Graphic.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

void ShowProgress(Host::Ref<Host::Text> label, int done, int total) {
#include "I18nManager.inc"
}

} // namespace Velk::Zemlox::Example
