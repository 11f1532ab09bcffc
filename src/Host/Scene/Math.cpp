/*
 * Converts rotations, rectangles, colours and vectors between their values in memory and their
 * forms in text and JSON. Rotations pass through `FromEuler` and `ToEuler`, so JSON holds angles
 * rather than quaternion components. Colours pass through `Color::FromHex` and `Color::ToString`,
 * which pack each channel into a byte. The forms with a fixed count of numbers check it with
 * `expectSize` before they take any element.
 */
#include "Host/Scene/Math.h"

#include "Base/Describe.h"
#include "Base/Strings.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Host {
namespace {

// Reading [1, 2] as a `Vector3` fails here with 3 expected and 2 found; a list that is too long is
// refused too, rather than cut short.
void expectSize(const Base::JsonReader& json, std::size_t size) {
    if (json.Size() != size) {
        json.Fail(Base::Format("expected {0} numbers, found {1}", size, json.Size()));
    }
}

} // namespace

DESCRIBE_TYPE(Vector2) {
    type.Named("Host.Vector2");
}

DESCRIBE_TYPE(Vector3) {
    type.Named("Host.Vector3");
}

DESCRIBE_TYPE(Vector2Int) {
    type.Named("Host.Vector2Int");
}

DESCRIBE_TYPE(Vector3Int) {
    type.Named("Host.Vector3Int");
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    // The rightmost factor acts first, so the order of this product is what makes it z, x, y.
    // `ToEuler` is derived from the same order and must change with it.
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // glm indexes by column first. For the product in `FromEuler`, column 2 is (sin y cos x, -sin
    // x, cos y cos x), so this length is cos x without its sign, which keeps x from -90 to 90.
    const float cosX = std::hypot(m[2][0], m[2][2]);
    const float x = std::atan2(-m[2][1], cosX);
    // Here the divisions of angle between y and z cannot be told apart, so z becomes 0 and y takes
    // up both: (90, 50, 20) comes back as about (90, 30, 0), the same rotation.
    if (cosX < 1e-4F) {
        // Looking straight up or down, y and z turn about the same axis.
        return glm::degrees(Vector3(x, std::atan2(-m[0][2], m[0][0]), 0));
    }
    return glm::degrees(Vector3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

std::string Rect::ToString() const {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}

std::optional<Color> Color::FromHex(std::string_view digits) {
    const auto rgba = Base::ParseHex(digits);
    if (digits.size() != 8 || !rgba) {
        return std::nullopt;
    }
    // Red lies in the highest byte: "FF800040" gives r = 1, g = 128/255, b = 0 and a = 64/255.
    const auto channel = [&](int shift) { return static_cast<float>((*rgba >> shift) & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToString() const {
    // A channel of 0.5 becomes 128, written as 80, and reads back as about 0.502. From then on the
    // text stays the same however often it is read and written.
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

} // namespace Host

namespace Base {

template <glm::length_t Length, class T>
std::string TextForm<glm::vec<Length, T>>::Of(const glm::vec<Length, T>& vector) {
    std::string text = "(";
    for (glm::length_t i = 0; i < Length; ++i) {
        text += i > 0 ? ", " : "";
        if constexpr (std::floating_point<T>) {
            text += fmt::format("{:.2f}", vector[i]);
        } else {
            text += ToText(vector[i]);
        }
    }
    return text + ")";
}

template <glm::length_t Length, class T>
void JsonForm<glm::vec<Length, T>>::Read(const JsonReader& json, glm::vec<Length, T>& vector) {
    Host::expectSize(json, Length);
    for (glm::length_t i = 0; i < Length; ++i) {
        json.At(i).Read(vector[i]);
    }
}

template <glm::length_t Length, class T>
void JsonForm<glm::vec<Length, T>>::Write(const JsonWriter& json, const glm::vec<Length, T>& vector) {
    std::vector<T> numbers;
    for (glm::length_t i = 0; i < Length; ++i) {
        numbers.push_back(vector[i]);
    }
    json.Write(numbers);
}

// The template bodies are in this source file, so other files can link only against the vector
// types listed here. A further one needs its own two lines.
template struct TextForm<Host::Vector2>;
template struct TextForm<Host::Vector3>;
template struct TextForm<Host::Vector2Int>;
template struct TextForm<Host::Vector3Int>;
template struct JsonForm<Host::Vector2>;
template struct JsonForm<Host::Vector3>;
template struct JsonForm<Host::Vector2Int>;
template struct JsonForm<Host::Vector3Int>;

void JsonForm<Host::Quaternion>::Read(const JsonReader& json, Host::Quaternion& rotation) {
    rotation = Host::FromEuler(json.As<Host::Vector3>());
}

void JsonForm<Host::Quaternion>::Write(const JsonWriter& json, const Host::Quaternion& rotation) {
    // The angles may differ from those read, though the rotation is the same: [0, 0, 270] is
    // written as about [0, 0, -90].
    json.Write(Host::ToEuler(rotation));
}

void JsonForm<Host::Rect>::Read(const JsonReader& json, Host::Rect& rect) {
    Host::expectSize(json, 4);
    const auto numbers = json.As<std::vector<float>>();
    rect = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void JsonForm<Host::Rect>::Write(const JsonWriter& json, const Host::Rect& rect) {
    json.Write(std::vector{rect.x, rect.y, rect.width, rect.height});
}

void JsonForm<Host::Color>::Read(const JsonReader& json, Host::Color& color) {
    auto text = json.As<std::string>();
    // Seven characters are "#" and six digits, so an opaque alpha is added: "#FF8000" becomes
    // "#FF8000FF". Seven characters without the "#" are still refused below.
    if (text.size() == 7) {
        text += "FF";
    }
    const auto parsed = text.starts_with('#') ? Host::Color::FromHex(text.substr(1)) : std::nullopt;
    if (!parsed) {
        json.Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    color = *parsed;
}

void JsonForm<Host::Color>::Write(const JsonWriter& json, const Host::Color& color) {
    json.Write(color.ToString());
}

} // namespace Base
