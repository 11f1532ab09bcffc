#include "Base/Error.h"
#include "Base/Text.h"
#include "Host/Render/Bitmap.h"
#include "Host/Render/Sdl.h"

#include <SDL_image.h>

// Bitmaps from and to PNG and JPEG.
namespace Host {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JpegSignature = "\xFF\xD8\xFF";

struct Size {
    std::int64_t Width;
    std::int64_t Height;
};

std::int64_t bigEndian(Base::ByteSpan image, std::size_t offset, std::size_t length) {
    if (offset + length > image.size()) {
        throw Base::FormatError("The image is cut short");
    }
    std::int64_t number = 0;
    for (const std::uint8_t byte : image.subspan(offset, length)) {
        number = number << 8 | byte;
    }
    return number;
}

Size pngSize(Base::ByteSpan image) {
    const Size size{bigEndian(image, 16, 4), bigEndian(image, 20, 4)};
    if (Base::AsText(image).substr(12, 4) != "IHDR") {
        throw Base::FormatError("The PNG image has no header");
    }
    return size;
}

/// Walks the segments up to the frame header.
Size jpegSize(Base::ByteSpan image) {
    for (std::size_t at = 2; bigEndian(image, at, 1) == 0xFF;) {
        const std::int64_t marker = bigEndian(image, at + 1, 1);
        if (marker == 0xFF) {
            ++at; // Padding.
        } else if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) {
            // These have no length, so the decoder would go on at another place, and might find another size there.
            break;
        } else if (marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return {bigEndian(image, at + 7, 2), bigEndian(image, at + 5, 2)};
        } else {
            at += 2 + bigEndian(image, at + 2, 2);
        }
    }
    throw Base::FormatError("The JPEG image has no frame header");
}

std::size_t append(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& bytes = *static_cast<Base::Bytes*>(stream->hidden.unknown.data1);
    const auto* const begin = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), begin, begin + size * count);
    return count;
}

} // namespace

Bitmap Bitmap::Decode(Base::ByteSpan image) {
    const bool isPng = Base::AsText(image).starts_with(PngSignature);
    if (!isPng && !Base::AsText(image).starts_with(JpegSignature)) {
        throw Base::FormatError("The image is neither PNG nor JPEG");
    }

    // Checked before decoding, because a few bytes can ask for gigabytes.
    const Size size = isPng ? pngSize(image) : jpegSize(image);
    if (!IsValidSize(size.Width, size.Height)) {
        throw Base::FormatError(Base::Format("An image cannot be {0} by {1} pixels", size.Width, size.Height));
    }

    const Sdl::Owned<SDL_RWops, SDL_RWclose> stream(Sdl::Read(image));
    const Sdl::Surface surface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    if (!surface) {
        throw Base::FormatError(Base::Format("The image is damaged: {0}", SDL_GetError()));
    }
    return Sdl::ToBitmap(*surface);
}

Base::Bytes Bitmap::EncodePng() const {
    Base::Bytes png;
    SDL_RWops stream{};
    stream.write = append;
    stream.hidden.unknown.data1 = &png;
    if (IMG_SavePNG_RW(Sdl::ToSurface(*this).get(), &stream, 0) != 0) {
        Sdl::Fail("Cannot encode a picture");
    }
    return png;
}

} // namespace Host
