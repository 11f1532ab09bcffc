#pragma once

#include "Host/Render/Camera.h"
#include "Host/Render/Texture.h"
#include "VelkEngine/Core/Namespaces.h"

namespace Tech::Velk::Orvan::Utils {

/// Each texture and sprite that these return is a new asset. Main thread only.
class ImageUtils {
public:
    ImageUtils() = delete;

    using Texture = Host::Ref<Host::Texture2D>;

    /// The whole pixels of `srcRect`, scaled to the given size; a side that is not positive keeps its length. Throws
    /// `Base::ArgumentError` unless the rectangle lies within the texture.
    static Texture CutAndResizeImg(const Texture& srcImg, Host::Rect srcRect, int width = -1, int height = -1);

    static Texture Resize(const Texture& src, int width, int height);

    /// What `camera` sees.
    static Texture CameraPicture(const Host::Ref<Host::Camera>& camera, int width, int height);

    /// The largest centred rectangle in an image whose width is `ratio` times its height.
    static Host::Rect MakeImageCropRect(float width, float height, float ratio);

    /// Decodes a PNG or JPEG image. Null for no bytes, and with an error in the log for bytes that are neither.
    static Texture LoadImage(Base::ByteSpan data);

    /// All of the texture, with the pivot at its centre. Null for null.
    static Host::Ref<Host::Sprite> TextureToSprite(const Texture& texture);
};

} // namespace Tech::Velk::Orvan::Utils
