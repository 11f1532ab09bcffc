/*
 * Draws the screen, a camera's view or a scaled texture into memory and returns it as a new
 * texture. `paint` runs a drawing function on a software renderer over a fresh surface and then
 * repairs the alpha of the result; the function must begin the picture itself. `Scaled` needs no
 * renderer and resamples directly.
 */
#include "Host/Display/Pictures.h"

#include "Base/Error.h"
#include "Host/Assets/Asset.h"
#include "Host/Device/Device.h"
#include "Host/Display/Drawing.h"

#include <algorithm>

namespace Host {
namespace {

void checkSize(int width, int height) {
    if (!Bitmap::IsValidSize(width, height)) {
        throw Base::ArgumentError(Base::Format("Cannot take a picture of {0} by {1} pixels", width, height));
    }
}

/// Blending onto transparent black leaves each colour multiplied by its alpha.
Pixel unpremultiplied(Pixel pixel) {
    const auto scale = [&](std::uint8_t channel) {
        // A channel of 100 at alpha 128 becomes 25564 / 128 = 199. Rounding can leave a channel
        // above its alpha, hence the limit of 255.
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return pixel.a == 0 ? Pixel() : Pixel{scale(pixel.b), scale(pixel.g), scale(pixel.r), pixel.a};
}

/// SDL's blending rounds down, and so leaves an opaque pixel slightly transparent.
Pixel opaque(Pixel pixel) {
    return {pixel.b, pixel.g, pixel.r, 255};
}

template <class Draw>
Ref<Texture2D> paint(int width, int height, bool isOpaque, Draw draw) {
    checkSize(width, height);
    const Sdl::Surface surface = Sdl::NewSurface(width, height);
    // Declared after the surface, so the renderer is destroyed before the pixels it draws on.
    Painter painter(SDL_CreateSoftwareRenderer(surface.get()));
    draw(painter);

    Bitmap bitmap = Sdl::ToBitmap(*surface);
    std::ranges::transform(bitmap.Pixels, bitmap.Pixels.begin(), isOpaque ? opaque : unpremultiplied);
    return NewAsset<Texture2D>(std::move(bitmap));
}

} // namespace

Ref<Texture2D> Pictures::OfScreen() {
    return paint(Screen::Width(), Screen::Height(), true, DrawScreen);
}

Ref<Texture2D> Pictures::OfCamera(const Ref<Camera>& camera, int width, int height) {
    // A background with full alpha covers every pixel, so the result counts as opaque.
    return paint(width, height, camera->Background.a >= 1, [&](Painter& painter) {
        painter.Begin({0, 0, 0, 0});
        DrawView(painter, *camera);
        painter.Finish();
    });
}

Ref<Texture2D> Pictures::Scaled(const Ref<Texture2D>& source, int width, int height) {
    checkSize(width, height);
    Quad quad{.Area = {{0, 0}, {width, height}}};
    quad.Show(source->Applied());
    return NewAsset<Texture2D>(Resample(quad, {{0, 0}, {width, height}}));
}

} // namespace Host
