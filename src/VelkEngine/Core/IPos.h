#pragma once

#include "Base/Text.h"

namespace Tech::Velk::Orvan::Core {

/// A position in whole units.
struct IPos {
    int x = 0;
    int y = 0;

    std::string ToString() const { return Base::Format("Pos(x:{0},y:{1})", x, y); }
    bool operator==(const IPos&) const = default;
};

/// A rectangle in whole units.
struct IRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace Tech::Velk::Orvan::Core
