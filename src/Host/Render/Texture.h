#pragma once

#include "Base/Bytes.h"
#include "Host/Scene/Math.h"
#include "Host/Scene/Object.h"

#include <span>

namespace Host {

/// Laid out as 32-bit BGRA.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory; made with `NewAsset<Texture2D>(width, height)`. Rows run from the bottom up.
class Texture2D : public Object {
public:
    /// Transparent black. Throws `Base::ArgumentError` for a size that is not positive or is too large.
    Texture2D(int width, int height);

    int Width() const;
    int Height() const;

    /// Throws `Base::ArgumentError` if the rectangle is not within the texture.
    std::vector<Pixel> GetPixels(int x, int y, int width, int height) const;
    /// Replaces all pixels. They are drawn from the next `Apply` on.
    void SetPixels(std::span<const Pixel> pixels);
    void Apply();

    /// Takes the size and the pixels of a PNG or JPEG image. Throws `Base::FormatError`, and stays as it was, for
    /// anything else.
    void Decode(Base::ByteSpan image);
    Base::Bytes EncodePng() const;
};

/// A rectangle of a texture, for drawing.
class Sprite : public Object {
public:
    /// The edges that keep their size when the sprite is drawn sliced, in pixels.
    struct Borders {
        float Left = 0;
        float Bottom = 0;
        float Right = 0;
        float Top = 0;
    };

    Sprite(Ref<Texture2D> texture, Rect rect, Vector2 pivot = {0.5F, 0.5F}, float pixelsPerUnit = 100);

    Ref<Texture2D> Texture() const;
    Rect GetRect() const;
    Vector2 Pivot() const;
    float PixelsPerUnit() const;
    Borders Border() const;
    void SetBorder(Borders border);
};

} // namespace Host
