#pragma once

#include "Host/Assets/Asset.h"
#include "Host/Scene/Math.h"

namespace Host {

/// A look that images and texts may share.
class Material : public DataAsset {
public:
    /// Multiplies the colour of whatever is drawn with the material.
    Color Tint;
};

} // namespace Host
