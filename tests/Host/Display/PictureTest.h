/*
 * Gives the display tests a notation for pictures and a short way to build scenes. TextureOf and
 * SpriteOf turn letters into assets, and RowsOf turns a picture back into letters through the same
 * palette, so expected and actual images compare as strings. Add puts graphics under a canvas that
 * the test creates when it first needs one.
 */
#pragma once

#include "Host/Assets/Asset.h"
#include "Host/Display/Pictures.h"
#include "Host/Scene/Scenode.h"
#include "Host/Ui/Canvas.h"
#include "Host/Ui/Graphic.h"
#include "Support/HostTest.h"

#include <map>

namespace Host {

/// Writes pictures as texts: a letter for each pixel, and "/" between the rows, from the top down.
class PictureTest : public Support::HostTest {
protected:
    // The channels are in the order blue, green, red, alpha, so R has its 255 in the third place.
    // A space is fully transparent, unlike the opaque black of ".".
    static inline const std::map<char, Pixel> Palette{
        {'.', {0, 0, 0, 255}},   {'R', {0, 0, 255, 255}},     {'G', {0, 255, 0, 255}},
        {'B', {255, 0, 0, 255}}, {'W', {255, 255, 255, 255}}, {' ', {0, 0, 0, 0}},
    };

    static Ref<Texture2D> TextureOf(std::string_view rows) {
        // Without a "/" find returns npos, and the minimum makes the whole text one row.
        const int width = static_cast<int>(std::min(rows.find('/'), rows.size()));
        // The last row has no "/", hence the + 1: "RG/BW" gives (5 + 1) / (2 + 1) = 2 rows. Rows
        // must be equally long.
        Bitmap bitmap(width, static_cast<int>(rows.size() + 1) / (width + 1));
        for (int y = 0; y < bitmap.Height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Row 0 of a bitmap is the lowest, so for "RG/BW" y = 0 starts at index 3, the B.
                // A letter outside the palette throws.
                bitmap.At(x, y) = Palette.at(rows[(bitmap.Height - 1 - y) * (width + 1) + x]);
            }
        }
        return NewAsset<Texture2D>(std::move(bitmap));
    }

    static Ref<Sprite> SpriteOf(std::string_view rows) {
        const Ref<Texture2D> texture = TextureOf(rows);
        const Vector2 size(texture->Width(), texture->Height());
        // The pivot is the middle, and one pixel measures one unit.
        return NewAsset<Sprite>(texture, Rect{0, 0, size.x, size.y}, Vector2(0.5F), 1);
    }

    /// A colour that is not in the palette is "?".
    static std::string RowsOf(const Ref<Texture2D>& picture) {
        std::string rows;
        for (int y = picture->Height() - 1; y >= 0; --y) {
            for (const Pixel pixel : picture->GetPixels(0, y, picture->Width(), 1)) {
                const auto known =
                    std::ranges::find_if(Palette, [&](const auto& entry) { return entry.second == pixel; });
                rows += known == Palette.end() ? '?' : known->first;
            }
            rows += y > 0 ? "/" : "";
        }
        return rows;
    }

    static std::string ScreenRows() { return RowsOf(Pictures::OfScreen()); }

    /// On first use, a canvas whose units are pixels.
    Ref<Scenode> Root() {
        if (!root_) {
            root_ = Scenode::New("Canvas");
            root_->AddComponent<Canvas>();
        }
        return root_;
    }

    /// A graphic at `place`, which counts from the lower-left corner of its parent.
    template <class T>
    Ref<T> Add(Rect place, const Ref<Component>& parent = nullptr) {
        const Ref<Scenode> node = Scenode::New();
        node->GetTransform()->SetParent(parent ? parent->GetTransform() : Root()->GetTransform(), false);
        const Ref<T> graphic = node->AddComponent<T>();
        const Ref<RectTransform> rect = graphic->GetRectTransform();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta(place.Size());
        // The anchored position is that of the centre, so {1, 0, 2, 2} is placed at (2, 1).
        rect->SetAnchoredPosition(place.Position() + place.Size() / 2.0F);
        return graphic;
    }

private:
    Ref<Scenode> root_;
};

} // namespace Host
