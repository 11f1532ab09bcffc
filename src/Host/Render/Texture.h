#pragma once

#include "Base/Bytes.h"
#include "Host/Render/Bitmap.h"
#include "Host/Scene/Math.h"
#include "Host/Scene/Object.h"

#include <span>

namespace Host {

/// A picture in memory; made with `NewAsset<Texture2D>(width, height)`. Rows run from the bottom up.
class Texture2D : public Object {
public:
    /// Transparent black. Throws `Base::ArgumentError` for a size that is not positive or is too large.
    Texture2D(int width, int height);
    explicit Texture2D(Bitmap bitmap);

    int Width() const { return pixels_->Width; }
    int Height() const { return pixels_->Height; }

    /// Throws `Base::ArgumentError` if the rectangle is not within the texture.
    std::vector<Pixel> GetPixels(int x, int y, int width, int height) const;
    /// Replaces all pixels. They are drawn from the next `Apply` on.
    void SetPixels(std::span<const Pixel> pixels);
    void Apply() { applied_ = pixels_; }

    /// Takes the size and the pixels of a PNG or JPEG image. Throws `Base::FormatError`, and stays as it was, for
    /// anything else and for an image that is too large.
    void Decode(Base::ByteSpan image);
    Base::Bytes EncodePng() const;

    /// What is drawn.
    const std::shared_ptr<const Bitmap>& Applied() const { return applied_; }

private:
    // One bitmap, except between SetPixels and Apply.
    std::shared_ptr<const Bitmap> pixels_;
    std::shared_ptr<const Bitmap> applied_;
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

    /// Throws `Base::ArgumentError` unless `rect` lies within the texture and `pixelsPerUnit` is positive.
    Sprite(Ref<Texture2D> texture, Rect rect, Vector2 pivot = {0.5F, 0.5F}, float pixelsPerUnit = 100);

    Ref<Texture2D> Texture() const { return texture_; }
    Rect GetRect() const { return rect_; }
    /// As a fraction of the rectangle.
    Vector2 Pivot() const { return pivot_; }
    /// In the world. On a canvas, a pixel is one unit.
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    Borders Border() const { return border_; }
    /// Throws `Base::ArgumentError` for borders that are negative or overlap.
    void SetBorder(Borders border);

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Borders border_;
};

} // namespace Host
