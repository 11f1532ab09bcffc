#pragma once

#include "Host/Ui/Graphic.h"

#include <optional>
#include <vector>

namespace Host {

class Canvas;

/// A graphic as the player sees it.
struct DrawItem {
    /// Its rect transform's world space is the screen.
    Ref<Host::Graphic> Graphic;
    /// The nearest canvas at or above the graphic.
    Ref<Host::Canvas> Canvas;
    /// The product of the canvas groups at and above the graphic. The graphic's own colour is not in it.
    float Alpha = 1;
    /// The part of the screen outside which the graphic is neither seen nor hit.
    std::optional<Rect> Clip;
};

/// Replaces the content of `items` by the active and enabled graphics of all canvases, the bottom one first. Drawing
/// and ray casts share this order, so that what is on top is what is hit. Those with an alpha of 0 are among them:
/// they still catch pointer events. A list that is used again makes the call allocate nothing.
void BuildDrawList(std::vector<DrawItem>& items);

} // namespace Host
