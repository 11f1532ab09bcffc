#pragma once

#include "Host/Render/Bitmap.h"
#include "Host/Scene/Math.h"

#include <glm/mat3x3.hpp>

#include <memory>

namespace Host {

/// A rectangle by its corners, so that neighbours can share an edge to the last bit.
template <class Point>
struct Corners {
    Point Min;
    Point Max;

    Point Size() const { return Max - Min; }
    bool IsEmpty() const { return !(Min.x < Max.x && Min.y < Max.y); }
};

using Box = Corners<Vector2>;

/// `Max` lies outside.
using PixelBox = Corners<Vector2Int>;

inline Box BoxOf(const Rect& rect) {
    return {rect.Position(), {rect.XMax(), rect.YMax()}};
}

/// The one thing that is drawn: a rectangle in some plane, filled with a colour or with a part of a picture.
struct Quad {
    /// Takes a point (x, y, 1) of the plane to (x, y, w), which is seen at the pixel (x / w, y / w) if w is positive.
    glm::mat3 Placement{1};
    Box Area;
    /// Multiplies the picture; without one, it is the colour.
    Color Tint;
    std::shared_ptr<const Bitmap> Picture;
    /// The pixels of the picture that fill `Area`. None outside it leak in.
    Box Source;

    bool HasPerspective() const { return Placement[0].z != 0 || Placement[1].z != 0; }

    /// Fills the area with all of `picture`.
    void Show(std::shared_ptr<const Bitmap> picture) {
        Source = {{0, 0}, {picture->Width, picture->Height}};
        Picture = std::move(picture);
    }
};

/// The placement of the plane z = 0 of a local space.
inline glm::mat3 PlacementOf(const Matrix& localToPixels) {
    const auto column = [&](int i) { return Vector3(Vector2(localToPixels[i]), localToPixels[i].w); };
    return {column(0), column(1), column(3)};
}

/// The pixels of `limit` that `quad` may cover. Empty if the quad has no area or is not finite.
PixelBox BoundsOf(const Quad& quad, PixelBox limit);

/// What `quad` looks like in the pixels of `bounds`, smoothly enlarged or reduced. A pixel is covered if its centre is.
Bitmap Resample(const Quad& quad, PixelBox bounds);

Pixel PixelOf(Color color);

} // namespace Host
