/*
 * Turns quads into SDL calls, between a `Begin` that reads the target's size and a `Finish` that
 * presents the picture. `Draw` works out which pixels a quad may cover and then takes one of two
 * ways: it computes these pixels itself and copies them as a patch, or it hands SDL a textured
 * mesh. The mesh uses colours multiplied by alpha and textures that are kept for as long as their
 * bitmap lives; the patch uses plain alpha and a texture for one use. Quads count y from the
 * bottom and SDL counts it from the top, so both ways flip it.
 */
#include "Host/Display/Painter.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Host {
namespace {

/// SDL stretches a picture evenly over a triangle, so a quad in perspective is cut into this many cells a side.
constexpr int PerspectiveCells = 32;

Pixel premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
    const auto scale = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.b), scale(pixel.g), scale(pixel.r), pixel.a};
}

SDL_BlendMode premultipliedBlending() {
    // The source factor is one because the colours already contain their alpha; the usual blending
    // would multiply by it twice.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// A graphics device blends the pixels at a cut with their neighbours beyond it. Where that would be spread wide, the
/// source is drawn in by half a pixel.
Box sourceWithoutNeighbours(const Quad& quad) {
    Box source = quad.Source;
    const Vector2 whole(quad.Picture->Width, quad.Picture->Height);
    for (int axis = 0; axis < 2; ++axis) {
        // The length of a placement column is the number of screen pixels per unit of the area,
        // before any division for perspective.
        const float drawn = quad.Area.Size()[axis] * glm::length(Vector2(quad.Placement[axis]));
        if (drawn > source.Size()[axis] + 1) {
            // A source from 16 to 32 that is drawn 64 pixels wide becomes 16.5 to 31.5. A source
            // one pixel wide shrinks to its centre and no further. Edges on the border of the
            // picture stay, as they have no neighbours.
            const float inset = std::min(0.5F, source.Size()[axis] / 2);
            source.Min[axis] += source.Min[axis] > 0 ? inset : 0;
            source.Max[axis] -= source.Max[axis] < whole[axis] ? inset : 0;
        }
    }
    return {source.Min / whole, source.Max / whole};
}

} // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    // `renderer_` already owns the renderer here, so it is released if this throws.
    if (!renderer || SDL_GetRendererInfo(renderer, &info_) != 0) {
        Sdl::Fail("Cannot draw");
    }
}

void Painter::Begin(Color background) {
    SDL_GetRendererOutputSize(renderer_.get(), &size_.x, &size_.y);
    const Pixel pixel = PixelOf(background);
    SDL_SetRenderDrawColor(renderer_.get(), pixel.r, pixel.g, pixel.b, pixel.a);
    SDL_RenderClear(renderer_.get());
}

void Painter::Finish() {
    SDL_RenderPresent(renderer_.get());
    // A texture is dropped once nobody else holds its bitmap. The map orders its keys by owner,
    // which still works for expired ones.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
}

void Painter::Draw(const Quad& quad, const std::optional<Rect>& clip) {
    PixelBox limit{{0, 0}, size_};
    if (clip) {
        const Box box = BoxOf(*clip);
        if (box.IsEmpty()) {
            return;
        }
        const auto nearestPixel = [&](Vector2 point) {
            // Two clips that share an edge round it to the same pixel, so they neither overlap nor
            // leave a gap.
            return glm::clamp(glm::round(point), Vector2(), Vector2(size_));
        };
        limit = {nearestPixel(box.Min), nearestPixel(box.Max)};
    }
    // Besides what is out of view, this rejects quads whose placement has no inverse, which
    // `Resample` needs.
    const PixelBox bounds = BoundsOf(quad, limit);
    if (bounds.IsEmpty() || PixelOf(quad.Tint).a == 0) {
        return;
    }

    // The software renderer neither filters triangles nor places them between pixels, so it is only left to blend.
    const bool isTooLarge = quad.Picture && (quad.Picture->Width > info_.max_texture_width ||
                                             quad.Picture->Height > info_.max_texture_height);
    if ((info_.flags & SDL_RENDERER_SOFTWARE) != 0 || isTooLarge) {
        drawResampled(quad, bounds);
    } else {
        drawMesh(quad, bounds);
    }
}

void Painter::drawResampled(const Quad& quad, PixelBox bounds) {
    // The patch covers just `bounds`, so it is already clipped, and any clip left by an earlier
    // mesh must be lifted. Its colours are not multiplied by alpha, hence the other blend mode.
    const Sdl::Texture patch = upload(Resample(quad, bounds), SDL_BLENDMODE_BLEND);
    const SDL_Rect place = fromTop(bounds);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderCopy(renderer_.get(), patch.get(), nullptr, &place);
}

void Painter::drawMesh(const Quad& quad, PixelBox bounds) {
    const Box source = quad.Picture ? sourceWithoutNeighbours(quad) : Box();
    const Pixel tint = premultiplied(PixelOf(quad.Tint));
    const SDL_Rect clip = fromTop(bounds);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    // Applies to quads without a picture; a texture brings its own blend mode.
    SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedBlending());
    SDL_Texture* const texture = quad.Picture ? textureOf(quad.Picture) : nullptr;

    const int cells = quad.HasPerspective() ? PerspectiveCells : 1;
    for (int cell = 0; cell < cells * cells; ++cell) {
        SDL_Vertex corners[4];
        bool isInFront = true;
        for (int corner = 0; corner < 4; ++corner) {
            // Corners 0 to 3 are lower left, lower right, upper left and upper right. In a grid of
            // 32, cell 33 is column 1 of row 1, and its corner 3 lies at 2/32 on both axes.
            const Vector2 part =
                Vector2(cell % cells + corner % 2, cell / cells + corner / 2) / static_cast<float>(cells);
            const Vector3 point = quad.Placement * Vector3(glm::mix(quad.Area.Min, quad.Area.Max, part), 1);
            const Vector2 texel = glm::mix(source.Min, source.Max, part);
            // A cell with a corner at or behind the camera is left out whole, since dividing by
            // such a depth gives no usable point.
            isInFront = isInFront && point.z > 0;
            corners[corner] = {{point.x / point.z, static_cast<float>(size_.y) - point.y / point.z},
                               {tint.r, tint.g, tint.b, tint.a},
                               {texel.x, 1 - texel.y}};
        }
        if (isInFront) {
            constexpr int triangles[] = {0, 1, 2, 2, 1, 3};
            SDL_RenderGeometry(renderer_.get(), texture, corners, 4, triangles, 6);
        }
    }
}

SDL_Texture* Painter::textureOf(const std::shared_ptr<const Bitmap>& picture) {
    // Makes an empty entry for a new bitmap. If the upload throws, the entry stays empty and the
    // next call tries again.
    Sdl::Texture& texture = textures_[picture];
    if (!texture) {
        // Filtered in this form, transparent pixels leave no dark fringe.
        Bitmap copy = *picture;
        std::ranges::transform(copy.Pixels, copy.Pixels.begin(), premultiplied);
        texture = upload(copy, premultipliedBlending());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture.get();
}

Sdl::Texture Painter::upload(const Bitmap& bitmap, SDL_BlendMode blending) {
    Sdl::Texture texture(SDL_CreateTextureFromSurface(renderer_.get(), Sdl::ToSurface(bitmap).get()));
    if (!texture || SDL_SetTextureBlendMode(texture.get(), blending) != 0) {
        Sdl::Fail("Cannot make a texture");
    }
    return texture;
}

SDL_Rect Painter::fromTop(PixelBox box) const {
    // In a target 960 high, a box from y = 100 to 300 starts 960 - 300 = 660 below the top.
    return {box.Min.x, size_.y - box.Max.y, box.Size().x, box.Size().y};
}

} // namespace Host
