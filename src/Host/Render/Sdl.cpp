/*
 * Copies pictures between `Bitmap`, whose rows start at the bottom, and SDL surfaces, whose rows
 * start at the top. Both conversions go row by row and let `rowFromBottom` find the mirrored one.
 * When SDL yields no surface, `Fail` throws, so a caller never receives an empty one.
 */
#include "Host/Render/Sdl.h"

#include "Base/Error.h"
#include "Base/Text.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace Host::Sdl {
namespace {

// With 4 rows, y = 0 gives surface row 3. The pitch counts bytes and may include padding, hence
// the char pointer.
void* rowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

} // namespace

void Fail(std::string_view what) {
    throw Base::StateError(Base::Format("{0}: {1}", what, SDL_GetError()));
}

SDL_RWops* Read(Base::ByteSpan bytes) {
    // SDL takes the size as an int, so a longer span is cut to INT_MAX bytes rather than wrapping
    // to a negative size.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX)));
}

Bitmap ToBitmap(SDL_Surface& surface) {
    Surface converted;
    // The rows are copied as raw bytes, so the formats must agree first. A surface that already
    // matches is read in place.
    if (surface.format->format != PixelFormat) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, PixelFormat, 0));
        if (!converted) {
            Fail("Cannot convert a picture");
        }
    }
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < bitmap.Height; ++y) {
        std::memcpy(&bitmap.At(0, y), rowFromBottom(converted ? *converted : surface, y), bitmap.Width * sizeof(Pixel));
    }
    return bitmap;
}

Surface ToSurface(const Bitmap& bitmap) {
    Surface surface = NewSurface(bitmap.Width, bitmap.Height);
    for (int y = 0; y < bitmap.Height; ++y) {
        std::memcpy(rowFromBottom(*surface, y), &bitmap.At(0, y), bitmap.Width * sizeof(Pixel));
    }
    return surface;
}

Surface NewSurface(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, PixelFormat));
    if (!surface) {
        Fail("Cannot make a picture");
    }
    return surface;
}

} // namespace Host::Sdl
