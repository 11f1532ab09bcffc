#include "VelkEngine/Frames/OnFrameProxy.h"

namespace Tech::Velk::Orvan::Frames {

float OnFrameProxy::OnFrame(float /*time*/) {
    // Held, because the function may replace itself.
    const auto fun = Fun;
    return fun ? fun() : -1;
}

} // namespace Tech::Velk::Orvan::Frames
