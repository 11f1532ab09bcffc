#pragma once

#include "Host/Render/Bitmap.h"

#include <SDL.h>

#include <memory>

// What the host's users of SDL share. Not for public headers.
namespace Host::Sdl {

/// The format of `Pixel`.
inline constexpr SDL_PixelFormatEnum PixelFormat = SDL_PIXELFORMAT_BGRA32;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Throws a `Base::StateError`: "`what`: " followed by SDL's reason.
[[noreturn]] void Fail(std::string_view what);

/// A stream over `bytes`, which it borrows. Whoever reads it closes it.
SDL_RWops* Read(Base::ByteSpan bytes);

// A surface has its rows from the top down; both conversions turn them over.
Bitmap ToBitmap(SDL_Surface& surface);
Surface ToSurface(const Bitmap& bitmap);

Surface NewSurface(int width, int height);

} // namespace Host::Sdl
