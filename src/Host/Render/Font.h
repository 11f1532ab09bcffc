#pragma once

#include "Base/Bytes.h"
#include "Host/Assets/Asset.h"
#include "Host/Scene/Math.h"

namespace Host {

/// A TrueType or OpenType font.
class Font : public Object {
public:
    /// Throws `Base::FormatError` if `file` is no font.
    explicit Font(Base::Bytes file);
};

/// A look that images and texts may share.
class Material : public DataAsset {
public:
    /// Multiplies the colour of whatever is drawn with the material.
    Color Tint;
};

} // namespace Host
