/*
 * Holds pictures in memory and the rectangles cut from them as sprites. A texture has two shared
 * bitmaps: edits replace `pixels_`, and `Apply` makes that one the drawn one. A bitmap is not
 * written to once a texture holds it, so whoever kept the applied one still sees the old picture.
 * Sprites check their rectangle and borders when these are set.
 */
#include "Host/Render/Texture.h"

#include "Base/Describe.h"

#include <algorithm>

namespace Host {

DESCRIBE_TYPE(Texture2D) {}
DESCRIBE_TYPE(Sprite) {}

Texture2D::Texture2D(int width, int height) : Texture2D(Bitmap(width, height)) {}

// Both pointers start on the same bitmap, so a new texture can be drawn without a call to `Apply`.
Texture2D::Texture2D(Bitmap bitmap) : pixels_(std::make_shared<Bitmap>(std::move(bitmap))), applied_(pixels_) {}

std::vector<Pixel> Texture2D::GetPixels(int x, int y, int width, int height) const {
    // Subtracting avoids the overflow that `x + width` could have. In a texture 4 wide, x = 3 with
    // width 2 fails, as 2 > 1. An empty rectangle on the far edge passes.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > Width() - x || height > Height() - y) {
        throw Base::ArgumentError(Base::Format("({0}, {1}, {2}, {3}) is not within a texture of {4} by {5} pixels", x,
                                               y, width, height, Width(), Height()));
    }
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int row = y; row < y + height; ++row) {
        // `x` may equal the texture's width when `width` is 0, so the pointer is counted from the
        // start of the row.
        const Pixel* const begin = &pixels_->At(0, row) + x;
        pixels.insert(pixels.end(), begin, begin + width);
    }
    return pixels;
}

void Texture2D::SetPixels(std::span<const Pixel> pixels) {
    if (pixels.size() != pixels_->Pixels.size()) {
        throw Base::ArgumentError(
            Base::Format("{0} pixels do not fill a texture of {1} by {2}", pixels.size(), Width(), Height()));
    }
    // A fresh bitmap is filled, since `applied_` may share the present one and must not change
    // before `Apply`.
    auto changed = std::make_shared<Bitmap>(Width(), Height());
    std::ranges::copy(pixels, changed->Pixels.begin());
    pixels_ = std::move(changed);
}

void Texture2D::Decode(Base::ByteSpan image) {
    // If decoding throws, the assignment is not reached and both bitmaps stay.
    pixels_ = std::make_shared<Bitmap>(Bitmap::Decode(image));
    Apply();
}

Base::Bytes Texture2D::EncodePng() const {
    return pixels_->EncodePng();
}

Sprite::Sprite(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    // The test reads `texture_`, because the parameter has been moved from by now.
    const bool fits = texture_ && rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                      rect.XMax() <= static_cast<float>(texture_->Width()) &&
                      rect.YMax() <= static_cast<float>(texture_->Height());
    if (!fits) {
        throw Base::ArgumentError(Base::Format("The sprite {0} is not within its texture", rect));
    }
    // Written as a negation so that NaN is refused as well.
    if (!(pixelsPerUnit > 0)) {
        throw Base::ArgumentError(Base::Format("A sprite cannot have {0} pixels per unit", pixelsPerUnit));
    }
}

void Sprite::SetBorder(Borders border) {
    // Opposite borders may meet but not overlap: in a rectangle 10 wide, 6 and 4 fit, 6 and 5 do
    // not.
    const bool fits = std::min({border.Left, border.Bottom, border.Right, border.Top}) >= 0 &&
                      border.Left + border.Right <= rect_.width && border.Bottom + border.Top <= rect_.height;
    if (!fits) {
        throw Base::ArgumentError(Base::Format("The borders do not fit the sprite {0}", rect_));
    }
    border_ = border;
}

} // namespace Host
