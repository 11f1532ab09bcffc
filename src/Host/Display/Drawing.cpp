/*
 * Puts one picture together from the scene. `DrawScreen` begins the picture, draws the view of
 * each active camera by rising depth, then the items of the draw list over them, and finishes it.
 * `DrawView` fills the background and paints the sprites back to front. It neither begins nor
 * finishes a picture, so its caller must first call `Painter::Begin`, which also sets the size
 * that the view is fitted to. Sprites and images become quads here, while text is left to
 * `TextDrawing`.
 */
#include "Host/Display/Drawing.h"

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Host/Display/TextDrawing.h"
#include "Host/Render/ActiveSet.h"
#include "Host/Render/SpriteRenderer.h"
#include "Host/Scene/Scenode.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace Host {
namespace {

Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// False if the sprite or its texture is gone.
bool showSprite(Quad& quad, const Ref<Sprite>& sprite) {
    if (!sprite || !sprite->Texture()) {
        return false;
    }
    quad.Picture = sprite->Texture()->Applied();
    quad.Source = BoxOf(sprite->GetRect());
    return true;
}

/// Where the three slices of one axis begin and end. Borders that do not fit shrink alike.
std::array<float, 4> cuts(float min, float max, float lowBorder, float highBorder) {
    if (lowBorder + highBorder > max - min) {
        // Borders of 40 and 20 on a length of 30 meet at 30 * 40 / 60 = 20, so the slices are 20,
        // 0 and 10 long.
        const float middle = min + (max - min) * lowBorder / (lowBorder + highBorder);
        return {min, middle, middle, max};
    }
    return {min, min + lowBorder, max - highBorder, max};
}

void drawSliced(Painter& painter, const Quad& whole, Sprite::Borders border, const std::optional<Rect>& clip) {
    const auto slice = [&](const Box& box, int column, int row) {
        const auto xs = cuts(box.Min.x, box.Max.x, border.Left, border.Right);
        const auto ys = cuts(box.Min.y, box.Max.y, border.Bottom, border.Top);
        return Box{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
    };
    Quad piece = whole;
    for (int i = 0; i < 9; ++i) {
        // Columns run from the left and rows from the bottom: piece 5 is column 2 of row 1, the
        // right edge. Borders of 10 stay 10 long in both boxes, so in an area 100 wide and a
        // source 30 wide only the middle stretches, from 10 to 80. The painter skips slices
        // without an area.
        piece.Area = slice(whole.Area, i % 3, i / 3);
        piece.Source = slice(whole.Source, i % 3, i / 3);
        painter.Draw(piece, clip);
    }
}

void drawGraphic(Painter& painter, const DrawItem& item) {
    const Ref<RectTransform> transform = item.Graphic->GetRectTransform();
    const Ref<Material> material = item.Graphic->GetMaterial();
    Quad quad{.Placement = PlacementOf(transform->LocalToWorld()),
              .Area = BoxOf(transform->GetRect()),
              .Tint = item.Graphic->Color * (material ? material->Tint : Color()) * Color{.a = item.Alpha}};

    if (const Ref<Text> text = item.Graphic.As<Text>()) {
        TextDrawing::Draw(painter, *text, quad, item);
    } else if (const Ref<Image> image = item.Graphic.As<Image>()) {
        // If the sprite is gone, the quad has no picture and is drawn below as a plain rectangle
        // in its tint.
        if (showSprite(quad, image->GetSprite()) && image->Type == Image::Mode::Sliced) {
            drawSliced(painter, quad, image->GetSprite()->Border(), item.Clip);
        } else {
            painter.Draw(quad, item.Clip);
        }
    } else if (const Ref<RawImage> raw = item.Graphic.As<RawImage>()) {
        if (raw->Texture) {
            quad.Show(raw->Texture->Applied());
        }
        painter.Draw(quad, item.Clip);
    }
}

struct SeenSprite {
    /// Sorting order, nearness and age.
    std::tuple<int, float, Base::Identity> Rank;
    Quad Shape;
};

std::optional<SeenSprite> see(const SpriteRenderer& renderer, const Camera& camera, const Matrix& worldToPicture) {
    Quad quad{.Tint = renderer.Color};
    // The shift binds before the `&`, so layer 3 tests bit 3 of the mask. `showSprite` also makes
    // sure that there is a sprite, which the lines below rely on.
    if ((camera.LayerMask >> renderer.GetScenode()->Layer() & 1U) == 0 || !showSprite(quad, renderer.Sprite)) {
        return std::nullopt;
    }
    const Matrix toPicture = worldToPicture * renderer.GetTransform()->LocalToWorld();
    // 200 pixels at 100 per unit make 2 units, and a pivot of 0.5 then places the sprite from -1
    // to 1.
    const Vector2 size = renderer.Sprite->GetRect().Size() / renderer.Sprite->PixelsPerUnit();
    quad.Placement = PlacementOf(toPicture);
    quad.Area = {size * -renderer.Sprite->Pivot(), size * (1.0F - renderer.Sprite->Pivot())};

    // A sprite that reaches between the clipping planes is drawn whole.
    const float middle = (toPicture * glm::vec4((quad.Area.Min + quad.Area.Max) / 2.0F, 0, 1)).z;
    const float reach = (std::abs(toPicture[0].z * size.x) + std::abs(toPicture[1].z * size.y)) / 2;
    // `reach` is the most by which a corner's depth differs from that of the centre. The test is
    // negated so that a NaN is rejected as well.
    if (!(middle + reach >= camera.NearClip && middle - reach <= camera.FarClip)) {
        return std::nullopt;
    }
    // The depth is negated so that, within one sorting order, farther sprites come first and
    // nearer ones cover them. The identity settles ties.
    return SeenSprite{{renderer.SortingOrder, -toPicture[3].z, renderer.GetIdentity()}, std::move(quad)};
}

} // namespace

void DrawView(Painter& painter, const Camera& camera) {
    painter.Draw({.Area = {{0, 0}, painter.Size()}, .Tint = camera.Background});

    const Matrix worldToPicture = camera.WorldToPicture(painter.Size());
    std::vector<SeenSprite> sprites;
    for (const Ref<SpriteRenderer>& renderer : ActiveSet<SpriteRenderer>::All()) {
        if (std::optional<SeenSprite> seen = see(*renderer, camera, worldToPicture)) {
            sprites.push_back(*std::move(seen));
        }
    }
    std::ranges::sort(sprites, {}, &SeenSprite::Rank);
    for (const SeenSprite& seen : sprites) {
        painter.Draw(seen.Shape);
    }
}

void DrawScreen(Painter& painter) {
    painter.Begin({0, 0, 0, 1});

    std::vector<Ref<Camera>> cameras = ActiveSet<Camera>::All();
    std::ranges::sort(cameras, {},
                      [](const Ref<Camera>& camera) { return std::pair(camera->Depth, camera.GetIdentity()); });
    for (const Ref<Camera>& camera : cameras) {
        DrawView(painter, *camera);
    }

    static Base::Immortal<std::vector<DrawItem>> items;
    BuildDrawList(*items);
    for (const DrawItem& item : *items) {
        // Each item is tried by itself, so that an error in one graphic does not keep the others
        // from being drawn.
        Base::TryOrReport([&] { drawGraphic(painter, item); });
    }
    // Destroys the items but keeps the storage for the next picture.
    items->clear();

    TextDrawing::ForgetUndrawn();
    painter.Finish();
}

} // namespace Host
