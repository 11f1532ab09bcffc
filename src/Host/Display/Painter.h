#pragma once

#include "Host/Display/Quad.h"
#include "Host/Render/Sdl.h"

#include <map>
#include <optional>

namespace Host {

/// Draws quads with an SDL renderer, be it that of the window or one that draws into memory.
class Painter {
public:
    /// Takes what SDL made; throws `Base::StateError` if that is nothing.
    explicit Painter(SDL_Renderer* renderer);

    /// In pixels.
    Vector2Int Size() const { return size_; }

    /// Begins a picture, at the target's present size.
    void Begin(Color background);
    void Draw(const Quad& quad, const std::optional<Rect>& clip = {});
    void Finish();

private:
    void drawResampled(const Quad& quad, PixelBox bounds);
    void drawMesh(const Quad& quad, PixelBox bounds);
    SDL_Texture* textureOf(const std::shared_ptr<const Bitmap>& picture);
    Sdl::Texture upload(const Bitmap& bitmap, SDL_BlendMode blending);
    SDL_Rect fromTop(PixelBox box) const;

    Sdl::Renderer renderer_;
    SDL_RendererInfo info_{};
    Vector2Int size_;
    /// After the renderer, which must outlive them.
    std::map<std::weak_ptr<const Bitmap>, Sdl::Texture, std::owner_less<>> textures_;
};

} // namespace Host
