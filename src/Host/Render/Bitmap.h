#pragma once

#include "Base/Bytes.h"

namespace Host {

/// Laid out as 32-bit BGRA. The colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Plain pixels, in rows from the bottom up. A shared bitmap never changes, so a copy of it on the graphics device
/// stays good for as long as the bitmap lives.
struct Bitmap {
    /// Whether a bitmap may have this size: at most 16,384 pixels a side, and 128 MiB in all.
    static bool IsValidSize(std::int64_t width, std::int64_t height);

    /// Throws `Base::FormatError` for anything but a PNG or JPEG image of a valid size.
    static Bitmap Decode(Base::ByteSpan image);

    /// Transparent black. Throws `Base::ArgumentError` unless the size is valid.
    Bitmap(int width, int height);

    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

    Base::Bytes EncodePng() const;

    int Width;
    int Height;
    std::vector<Pixel> Pixels;
};

} // namespace Host
