// The example of Host/Tween/Tween.h
#include "Host/Tween/Tween.h"

#include "VelkEngine/OGUI/Coms/ProgressUICom.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

void Fill(Host::Ref<AProgressUICom> bar) {
#include "Tween.inc"
}

} // namespace Velk::Zemlox::Example
