#pragma once

#include "Host/Render/Physics.h"
#include "Host/Scene/Math.h"
#include "Zemlox/Framework.h"

#include <array>
#include <functional>

namespace Velk::Zemlox::Utils {

/// The error panel, and small services for the scripts. Main thread only.
class GameUtils {
public:
    GameUtils() = delete;

    /// Room for the scripts' collider queries, so that they need not allocate. The client never touches it.
    [[clang::no_destroy]] static inline std::array<Host::Ref<Host::Collider>, 256> tempColliders;

    /// Shows the start-up text `msgKey`, and `code` unless it is 0. While a panel is shown, that one stays.
    static void ShowErrorMessageNew(std::string_view msgKey, int code = 0);
    static void HideErrorMessage();

    /// A name that no earlier call gave: "npc00", "npc01" and so on.
    static std::string TempID(std::string_view prefix);

    /// Unloads the assets that nothing uses any more, and then calls `callback`, which may be null.
    static void ClearResources(std::function<void()> callback);

    // Through the main camera. Both throw `Base::StateError` without one.
    static Host::Vector2 ScreenToGamePos(Host::Vector2 pos);
    static Host::Vector2 GameToScreenPos(Host::Vector2 pos);
};

} // namespace Velk::Zemlox::Utils
