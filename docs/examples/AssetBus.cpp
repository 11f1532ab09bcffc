// The example of VelkEngine/Assets/AssetBus.h
#include "VelkEngine/Assets/AssetBus.h"

#include "Host/Ui/Graphic.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

Base::Task<> ShowIcon(Host::Ref<Host::Image> image) {
#include "AssetBus.inc"
}

} // namespace Velk::Zemlox::Example
