#include "Host/Display/Quad.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Host {
namespace {

/// Red, green and blue multiplied by alpha, and alpha. Mixing in this form keeps the colour of transparent pixels,
/// which is usually black, out of soft edges.
using Light = glm::vec4;

constexpr float MaxSamplesPerAxis = 64;

/// Reads the source rectangle of a quad.
class Sampler {
public:
    explicit Sampler(const Quad& quad) : picture_(*quad.Picture) {
        // A texture may have shrunk since a sprite was cut from it.
        const Vector2 last(picture_.Width - 1, picture_.Height - 1);
        first_ = glm::clamp(glm::floor(quad.Source.Min), Vector2(), last);
        last_ = glm::clamp(glm::ceil(quad.Source.Max) - 1.0F, first_, last);
    }

    /// The mean over the parallelogram around `center` whose sides are `across` and `up`.
    Light Mean(Vector2 center, Vector2 across, Vector2 up) const {
        const int columns = samplesAlong(across);
        const int rows = samplesAlong(up);
        if (columns == 1 && rows == 1) {
            return at(center);
        }
        const auto offset = [](int i, int count) {
            return (static_cast<float>(i) + 0.5F) / static_cast<float>(count) - 0.5F;
        };
        Light sum;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                sum += at(center + across * offset(column, columns) + up * offset(row, rows));
            }
        }
        return sum / static_cast<float>(rows * columns);
    }

private:
    /// One sample blends two pixels on each axis.
    static int samplesAlong(Vector2 side) {
        const float length = std::max(std::abs(side.x), std::abs(side.y));
        return length > 2 ? static_cast<int>(std::min(std::ceil(length / 2), MaxSamplesPerAxis)) : 1;
    }

    Light at(Vector2 point) const {
        // In this order of arguments, a NaN becomes the limit.
        const float x = std::min(last_.x, std::max(first_.x, point.x - 0.5F));
        const float y = std::min(last_.y, std::max(first_.y, point.y - 0.5F));
        const Vector2Int low(x, y);
        const Vector2Int high = glm::min(low + 1, Vector2Int(last_));
        const Vector2 part = Vector2(x, y) - Vector2(low);
        return glm::mix(glm::mix(light(low.x, low.y), light(high.x, low.y), part.x),
                        glm::mix(light(low.x, high.y), light(high.x, high.y), part.x), part.y);
    }

    Light light(int x, int y) const {
        const Pixel pixel = picture_.At(x, y);
        return Light(pixel.r, pixel.g, pixel.b, 255) * (static_cast<float>(pixel.a) * (1.0F / (255 * 255)));
    }

    const Bitmap& picture_;
    Vector2 first_;
    Vector2 last_;
};

Pixel tinted(Light light, Color tint) {
    if (light.a <= 0) {
        return {};
    }
    const Light straight = light / light.a;
    return PixelOf({straight.r * tint.r, straight.g * tint.g, straight.b * tint.b, light.a * tint.a});
}

} // namespace

Pixel PixelOf(Color color) {
    return {Color::ToByte(color.b), Color::ToByte(color.g), Color::ToByte(color.r), Color::ToByte(color.a)};
}

PixelBox BoundsOf(const Quad& quad, PixelBox limit) {
    const Box& area = quad.Area;
    if (area.IsEmpty() || !std::isnormal(glm::determinant(quad.Placement))) {
        return {};
    }
    Box seen{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vector2& corner :
         {area.Min, Vector2(area.Min.x, area.Max.y), Vector2(area.Max.x, area.Min.y), area.Max}) {
        const Vector3 point = quad.Placement * Vector3(corner, 1);
        if (!std::isfinite(point.x + point.y + point.z)) {
            return {};
        }
        if (point.z <= 0) {
            // What reaches behind the camera may be seen anywhere.
            return limit;
        }
        seen = {glm::min(seen.Min, Vector2(point) / point.z), glm::max(seen.Max, Vector2(point) / point.z)};
    }
    const auto within = [&](Vector2 point) { return glm::clamp(point, Vector2(limit.Min), Vector2(limit.Max)); };
    return limit.IsEmpty() ? limit : PixelBox{within(glm::floor(seen.Min)), within(glm::ceil(seen.Max))};
}

Bitmap Resample(const Quad& quad, PixelBox bounds) {
    Bitmap result(bounds.Size().x, bounds.Size().y);
    const glm::mat3 toPlane = glm::inverse(quad.Placement);
    const Box& area = quad.Area;
    const Vector2 density = quad.Source.Size() / area.Size();
    const Pixel plain = PixelOf(quad.Tint);
    const auto sampler = quad.Picture ? std::optional<Sampler>(quad) : std::nullopt;

    for (int y = 0; y < result.Height; ++y) {
        for (int x = 0; x < result.Width; ++x) {
            const Vector3 seen = toPlane * Vector3(Vector2(bounds.Min + Vector2Int(x, y)) + 0.5F, 1);
            const float depth = 1 / seen.z;
            const Vector2 point = Vector2(seen) * depth;
            if (!(depth > 0 && point.x >= area.Min.x && point.x < area.Max.x && point.y >= area.Min.y &&
                  point.y < area.Max.y)) {
                continue;
            }
            if (!sampler) {
                result.At(x, y) = plain;
                continue;
            }
            // How far one pixel along an axis of the screen is in the picture.
            const auto step = [&](int axis) {
                return (Vector2(toPlane[axis]) - point * toPlane[axis].z) * depth * density;
            };
            const Vector2 source = quad.Source.Min + (point - area.Min) * density;
            result.At(x, y) = tinted(sampler->Mean(source, step(0), step(1)), quad.Tint);
        }
    }
    return result;
}

} // namespace Host
