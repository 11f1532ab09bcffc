#pragma once

#include "Host/Display/Painter.h"
#include "Host/Render/Camera.h"

namespace Host {

/// One whole picture: the views of all cameras on black, and the canvases over them.
void DrawScreen(Painter& painter);

/// The camera's background and its sprites.
void DrawView(Painter& painter, const Camera& camera);

} // namespace Host
