#pragma once

#include "Host/Render/Camera.h"

namespace Host {

/// Drawing into memory, with or without a window. Each picture is a new asset. A size that no texture can have
/// throws `Base::ArgumentError`.
class Pictures {
public:
    Pictures() = delete;

    /// What the window shows, or would show.
    static Ref<Texture2D> OfScreen();
    static Ref<Texture2D> OfCamera(const Ref<Camera>& camera, int width, int height);
    static Ref<Texture2D> Scaled(const Ref<Texture2D>& source, int width, int height);
};

} // namespace Host
