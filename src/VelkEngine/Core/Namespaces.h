#pragma once

namespace Tech::Velk::Utils {}

// The library and the engine each have a namespace `Utils`, and inside `Orvan` the engine's hides the library's. So the
// engine's takes the library's in, and one name reaches the helpers of both:
//
//     using namespace Tech::Velk::Orvan::Utils;    // TimeUtils and UIUtils alike
//     namespace Utils = Tech::Velk::Orvan::Utils;  // or, in a script's own namespace: Utils::TimeUtils, Utils::UIUtils
namespace Tech::Velk::Orvan::Utils {
using namespace Tech::Velk::Utils;
} // namespace Tech::Velk::Orvan::Utils
