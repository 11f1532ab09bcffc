#include "Host/Render/Font.h"

#include "Base/Describe.h"
#include "Base/Immortal.h"
#include "Base/Strings.h"
#include "Base/Utf16.h"
#include "Host/Render/LineBreaks.h"
#include "Host/Render/Sdl.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Host {
namespace {

/// Metrics come in whole pixels, so they are taken at a size at which that loses nothing.
constexpr int MeasuringSize = 2048;

/// A size is given in whole points at some resolution; at this one a point is an eighth of a pixel.
constexpr int PointsPerPixel = 8;
constexpr unsigned Resolution = 72 / PointsPerPixel;

/// Lets a text fit the width that was measured for it, after that has been through the arithmetic of a layout.
constexpr float WrapTolerance = 0.01F;

/// A tab becomes a blank, and other control characters are dropped.
std::u32string printable(std::string_view text) {
    std::u32string characters = Base::ToUtf32(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t c) { return c < ' '; });
    return characters;
}

} // namespace

class Font::Face {
public:
    explicit Face(const char* path) {
        if (!open(SDL_RWFromFile(path, "rb"))) {
            throw Base::IOError(Base::Format("Cannot open the font {0}: {1}", path, SDL_GetError()));
        }
    }

    explicit Face(Base::Bytes file) : file_(std::move(file)) {
        if (!open(Sdl::Read(file_))) {
            throw Base::FormatError(Base::Format("The file is no font: {0}", SDL_GetError()));
        }
    }

    // Both for a size of 1.
    float LineHeight() const { return lineHeight_; }
    float Advance(char32_t character) {
        const auto [known, isNew] = advances_.try_emplace(character);
        if (isNew) {
            int advance = 0;
            TTF_GlyphMetrics32(AtSize(MeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
            known->second = static_cast<float>(advance) / MeasuringSize;
        }
        return known->second;
    }

    TTF_Font* AtSize(float pixels) {
        const auto points = static_cast<int>(std::lround(pixels * PointsPerPixel));
        if (points != points_) {
            if (TTF_SetFontSizeDPI(font_.get(), points, Resolution, Resolution) != 0) {
                Sdl::Fail("Cannot size a font");
            }
            points_ = points;
        }
        return font_.get();
    }

private:
    bool open(SDL_RWops* stream) {
        if (!stream || (!TTF_WasInit() && TTF_Init() != 0)) {
            return false;
        }
        font_.reset(TTF_OpenFontRW(stream, 1, MeasuringSize));
        if (font_) {
            // Stronger hinting would round the advances, and lines would not be as wide as they were measured.
            TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
            lineHeight_ = static_cast<float>(TTF_FontLineSkip(font_.get())) / MeasuringSize;
        }
        return font_ != nullptr;
    }

    Base::Bytes file_;
    Sdl::Owned<TTF_Font, TTF_CloseFont> font_;
    int points_ = 0;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, float> advances_;
};

DESCRIBE_TYPE(Font) {}

Font::Font(Base::Bytes file) : Font(std::make_unique<Face>(std::move(file))) {}
Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}
Font::~Font() = default;

Ref<Font> Font::Default() {
    static Base::Immortal<Ref<Font>> font;
    if (!*font) {
        // Read from the disk as glyphs are needed: the file has several megabytes.
        *font = NewAsset<Font>(std::make_unique<Face>(DEFAULT_FONT_FILE));
        (*font)->SetName("Default");
    }
    return *font;
}

float Font::LineHeight(float size) const {
    return face_->LineHeight() * size;
}

std::vector<TextLine> Font::BreakLines(std::string_view text, float size, std::optional<float> wrapWidth) const {
    std::vector<TextLine> lines;
    if (text.empty()) {
        return lines;
    }
    const auto advanceOf = [&](char32_t character) { return face_->Advance(character) * size; };
    const float limit = wrapWidth.value_or(INFINITY) + WrapTolerance;
    for (const std::string& paragraph : Base::Split(text, '\n')) {
        const std::u32string characters = printable(paragraph);
        for (const std::u32string_view line : WrapParagraph(characters, limit, advanceOf)) {
            lines.push_back({Base::FromUtf32(line)});
            for (const char32_t character : line) {
                lines.back().Width += advanceOf(character);
            }
        }
    }
    return lines;
}

Vector2 Font::Measure(std::string_view text, float size, std::optional<float> wrapWidth) const {
    Vector2 room;
    for (const TextLine& line : BreakLines(text, size, wrapWidth)) {
        room = {std::max(room.x, line.Width), room.y + LineHeight(size)};
    }
    return room;
}

Bitmap Font::Rasterise(const std::string& line, float size) const {
    if (!(size >= 1 && size <= MeasuringSize)) {
        throw Base::ArgumentError(Base::Format("A text cannot be drawn {0} pixels high", size));
    }
    const Sdl::Surface surface(TTF_RenderUTF8_Blended(face_->AtSize(size), line.c_str(), {255, 255, 255, 255}));
    // A line without width has no surface.
    return surface ? Sdl::ToBitmap(*surface) : Bitmap(1, 1);
}

} // namespace Host
