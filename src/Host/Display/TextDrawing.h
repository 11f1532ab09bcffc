#pragma once

#include "Host/Display/Painter.h"
#include "Host/Ui/DrawList.h"

namespace Host {

/// Draws texts, and keeps their lines as bitmaps from one picture to the next. A line is rasterised when it first
/// comes into view, and again only when the text's content, font, size or wrapping, or its canvas's scale, changes.
class TextDrawing {
public:
    TextDrawing() = delete;

    /// `frame` has the text's placement, rectangle and colour.
    static void Draw(Painter& painter, const Text& text, const Quad& frame, const DrawItem& item);

    /// Drops what was kept for the texts that were not drawn since the last call.
    static void ForgetUndrawn();

    /// How many lines have been rasterised so far.
    static std::int64_t RasterisedLines();
};

} // namespace Host
