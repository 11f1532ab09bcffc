#pragma once

#include "Base/JsonRecord.h"
#include "Base/Text.h"

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Host {

// In the world x points right, y up and z away from an unrotated camera. On the screen the unit is a pixel, and the
// origin the lower-left corner.

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

/// A rotation about z, then x, then y, each in degrees.
Quaternion FromEuler(Vector3 degrees);
/// The reverse, with x from -90 to 90 and the others from -180 to 180.
Vector3 ToEuler(Quaternion rotation);

/// In JSON: [x, y, width, height].
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }

    /// The left and lower edges belong to the rectangle; the other two do not.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }

    std::string ToString() const;
    bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1; white unless set. In JSON: "#RRGGBB" or "#RRGGBBAA".
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From "RRGGBBAA"; nothing for any other text.
    static std::optional<Color> FromHex(std::string_view digits);

    /// A channel from 0 to 255. What lies outside is clamped, and NaN is 0.
    static std::uint8_t ToByte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0F) * 255 + 0.5F) : 0;
    }

    std::string ToString() const;
    bool operator==(const Color&) const = default;
};

struct Ray {
    Vector3 Origin;
    Vector3 Direction; ///< Of length 1.
};

} // namespace Host

/// "(1.00, 2.50)"
template <glm::length_t Length, class T>
struct Base::TextForm<glm::vec<Length, T>> {
    static std::string Of(const glm::vec<Length, T>& vector);
};

/// [x, y] or [x, y, z]
template <glm::length_t Length, class T>
struct Base::JsonForm<glm::vec<Length, T>> {
    static void Read(const JsonReader& json, glm::vec<Length, T>& vector);
    static void Write(const JsonWriter& json, const glm::vec<Length, T>& vector);
};

/// [x, y, z] in degrees, as for `FromEuler`.
template <>
struct Base::JsonForm<Host::Quaternion> {
    static void Read(const JsonReader& json, Host::Quaternion& rotation);
    static void Write(const JsonWriter& json, const Host::Quaternion& rotation);
};

template <>
struct Base::JsonForm<Host::Rect> {
    static void Read(const JsonReader& json, Host::Rect& rect);
    static void Write(const JsonWriter& json, const Host::Rect& rect);
};

template <>
struct Base::JsonForm<Host::Color> {
    static void Read(const JsonReader& json, Host::Color& color);
    static void Write(const JsonWriter& json, const Host::Color& color);
};
