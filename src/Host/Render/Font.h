#pragma once

#include "Base/Bytes.h"
#include "Host/Assets/Asset.h"
#include "Host/Render/Bitmap.h"
#include "Host/Scene/Math.h"

#include <optional>
#include <string_view>

namespace Host {

struct TextLine {
    std::string Text;
    float Width = 0;
};

/// A TrueType or OpenType font. A `size` is the height of its em square, and all lengths are in the unit of `size`.
/// Lengths are proportional to it, so a text breaks at the same places on every screen.
class Font : public Object {
public:
    /// Throws `Base::FormatError` if `file` is no font.
    explicit Font(Base::Bytes file);
    ~Font() override;

    /// Covers Latin, Cyrillic, Chinese, Japanese and Korean. Opened at first use; throws `Base::IOError` if it is not
    /// installed.
    static Ref<Font> Default();

    float LineHeight(float size) const;

    /// Breaks `text` at its line feeds and, with `wrapWidth`, wherever a line would be wider than that: between words
    /// and between the characters of Chinese and Japanese, or within a word that has a line to itself.
    std::vector<TextLine> BreakLines(std::string_view text, float size, std::optional<float> wrapWidth = {}) const;

    /// The room that the lines of `BreakLines` take. The empty text has none.
    Vector2 Measure(std::string_view text, float size, std::optional<float> wrapWidth = {}) const;

    /// One line in white, `size` being in pixels, from the top of the line down.
    Bitmap Rasterise(const std::string& line, float size) const;

    /// An open font file. For `Default`.
    class Face;
    explicit Font(std::unique_ptr<Face> face);

private:
    std::unique_ptr<Face> face_;
};

} // namespace Host
