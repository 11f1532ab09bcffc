#include "Host/Display/TextDrawing.h"

#include "Base/Immortal.h"
#include "Host/Ui/Canvas.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Host {
namespace {

// Text beyond these sizes, in pixels, is rasterised smaller and enlarged.
constexpr float MaxPixelSize = 512;
constexpr float MaxLineWidth = 4096;

/// What, beside the content, decides the look of the lines.
struct Style {
    Base::Identity Font = 0;
    float Size = 0;
    std::optional<float> WrapWidth;
    float PixelsPerUnit = 0;

    bool operator==(const Style&) const = default;
};

struct Typeset {
    std::string Content;
    Style MadeWith;
    std::vector<TextLine> Lines;
    /// One for each line; null until it is seen.
    std::vector<std::shared_ptr<const Bitmap>> Bitmaps;
    bool WasDrawn = false;
};

struct State {
    std::unordered_map<Base::Identity, Typeset> Texts;
    std::int64_t RasterisedLines = 0;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

Typeset& typeset(const Text& text, const Font& font, const Style& style) {
    Typeset& kept = state().Texts[text.GetIdentity()];
    if (kept.Content != text.Content || kept.MadeWith != style) {
        kept = {text.Content, style, font.BreakLines(text.Content, style.Size, style.WrapWidth), {}};
        kept.Bitmaps.resize(kept.Lines.size());
    }
    kept.WasDrawn = true;
    return kept;
}

/// The shares of the spare room that lie left of the text and above it.
Vector2 spareShares(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) / 2.0F;
}

/// Moves a line by less than a pixel, so that filtering does not blur it where it is drawn at its own size.
void snapToPixels(Quad& line) {
    const Vector2 corner = line.Placement * Vector3(line.Area.Min, 1);
    line.Placement[2] += Vector3(glm::round(corner) - corner, 0);
}

} // namespace

void TextDrawing::Draw(Painter& painter, const Text& text, const Quad& frame, const DrawItem& item) {
    if (text.Content.empty() || !(text.FontSize > 0)) {
        return;
    }
    const Ref<Font> font = text.Font ? text.Font : Font::Default();
    const Vector2 room = frame.Area.Size();
    // The canvas's scale rather than the text's own, which an effect may change in every frame.
    const Style style{font.GetIdentity(), text.FontSize, text.Wrap ? std::optional(room.x) : std::nullopt,
                      item.Canvas->ScaleFactor()};
    Typeset& kept = typeset(text, *font, style);

    const Vector2 shares = spareShares(text.Alignment);
    const float lineHeight = font->LineHeight(style.Size);
    const float firstTop = frame.Area.Max.y - (room.y - lineHeight * static_cast<float>(kept.Lines.size())) * shares.y;

    for (std::size_t i = 0; i < kept.Lines.size(); ++i) {
        const float top = firstTop - lineHeight * static_cast<float>(i);
        const auto areaOf = [&](Vector2 size) {
            const float left = frame.Area.Min.x + (room.x - size.x) * shares.x;
            return Box{{left, top - size.y}, {left + size.x, top}};
        };
        const float width = kept.Lines[i].Width;
        const float scale = std::min({style.PixelsPerUnit, MaxPixelSize / style.Size, MaxLineWidth / width});

        Quad line = frame;
        line.Area = areaOf({width, lineHeight});
        if (!kept.Bitmaps[i]) {
            if (!(style.Size * scale >= 1) || BoundsOf(line, {{0, 0}, painter.Size()}).IsEmpty()) {
                continue;
            }
            kept.Bitmaps[i] = std::make_shared<Bitmap>(font->Rasterise(kept.Lines[i].Text, style.Size * scale));
            ++state().RasterisedLines;
        }
        line.Show(kept.Bitmaps[i]);
        line.Area = areaOf(line.Source.Size() / scale);
        snapToPixels(line);
        painter.Draw(line, item.Clip);
    }
}

void TextDrawing::ForgetUndrawn() {
    std::erase_if(state().Texts, [](const auto& entry) { return !entry.second.WasDrawn; });
    for (auto& [identity, kept] : state().Texts) {
        kept.WasDrawn = false;
    }
}

std::int64_t TextDrawing::RasterisedLines() {
    return state().RasterisedLines;
}

} // namespace Host
