#include "Host/Render/Bitmap.h"

#include "Base/Error.h"
#include "Base/Text.h"

namespace Host {
namespace {

constexpr std::int64_t MaxSide = 16384;
constexpr std::int64_t MaxPixels = std::int64_t{32} << 20;

} // namespace

bool Bitmap::IsValidSize(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide && width * height <= MaxPixels;
}

Bitmap::Bitmap(int width, int height) : Width(width), Height(height) {
    if (!IsValidSize(width, height)) {
        throw Base::ArgumentError(Base::Format("A picture cannot be {0} by {1} pixels", width, height));
    }
    Pixels.resize(static_cast<std::size_t>(width) * height);
}

} // namespace Host
